// Fails when files under src/ include each other through a cycle. A class's header and source
// count as one node, so "A.cpp includes B.h, B.cpp includes A.h" is a cycle too. Fails as well
// when a widget file outside gui/okno/ includes one from there: the window is put together in
// okno/, and the panels know nothing of it.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Graf {
    std::map<std::string, std::set<std::string>> krawedzie;
    // Includes of gui/okno/ from other gui folders: "from -> to".
    std::vector<std::string> doOkna;
};

bool WOknie(const std::string& wezel) {
    return wezel.rfind("gui/okno/", 0) == 0;
}

bool WGui(const std::string& wezel) {
    return wezel.rfind("gui/", 0) == 0;
}

// The folders an include like "przepisy/PlikPrzepisu.h" is looked up in.
std::vector<fs::path> KorzenieInclude(const fs::path& src) {
    return {src / "core", src / "gui", src / "platform", src / "app", src};
}

std::string Wezel(const fs::path& plik, const fs::path& src) {
    fs::path bez = plik.lexically_relative(src);
    bez.replace_extension();
    return bez.generic_string();
}

Graf ZbudujGraf(const fs::path& src) {
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    Graf graf;
    const auto korzenie = KorzenieInclude(src);
    for (const auto& wpis : fs::recursive_directory_iterator(src)) {
        const auto rozszerzenie = wpis.path().extension();
        if (!wpis.is_regular_file() || (rozszerzenie != ".h" && rozszerzenie != ".cpp"))
            continue;
        const std::string od = Wezel(wpis.path(), src);
        graf.krawedzie[od];
        std::ifstream wejscie(wpis.path());
        std::string wiersz;
        std::smatch m;
        while (std::getline(wejscie, wiersz)) {
            if (!std::regex_search(wiersz, m, include))
                continue;
            std::vector<fs::path> kandydaci{wpis.path().parent_path() / m[1].str()};
            for (const auto& k : korzenie)
                kandydaci.push_back(k / m[1].str());
            for (const auto& k : kandydaci) {
                if (fs::is_regular_file(k)) {
                    const std::string cel = Wezel(fs::weakly_canonical(k), fs::weakly_canonical(src));
                    if (cel != od)
                        graf.krawedzie[od].insert(cel);
                    if (WGui(od) && !WOknie(od) && WOknie(cel))
                        graf.doOkna.push_back(od + " -> " + cel);
                    break;
                }
            }
        }
    }
    return graf;
}

// Tarjan's strongly connected components; every component of two or more nodes is a cycle.
class Skladowe {
public:
    explicit Skladowe(const Graf& g) : g_(g) {
        for (const auto& [w, _] : g_.krawedzie)
            if (!indeks_.count(w))
                Odwiedz(w);
    }
    std::vector<std::vector<std::string>> cykle;

private:
    void Odwiedz(const std::string& w) {
        indeks_[w] = niski_[w] = licznik_++;
        stos_.push_back(w);
        naStosie_.insert(w);
        const auto it = g_.krawedzie.find(w);
        if (it != g_.krawedzie.end()) {
            for (const auto& n : it->second) {
                if (!indeks_.count(n)) {
                    Odwiedz(n);
                    niski_[w] = std::min(niski_[w], niski_[n]);
                } else if (naStosie_.count(n)) {
                    niski_[w] = std::min(niski_[w], indeks_[n]);
                }
            }
        }
        if (niski_[w] != indeks_[w])
            return;
        std::vector<std::string> skladowa;
        std::string n;
        do {
            n = stos_.back();
            stos_.pop_back();
            naStosie_.erase(n);
            skladowa.push_back(n);
        } while (n != w);
        if (skladowa.size() > 1) {
            std::sort(skladowa.begin(), skladowa.end());
            cykle.push_back(skladowa);
        }
    }

    const Graf& g_;
    int licznik_ = 0;
    std::map<std::string, int> indeks_, niski_;
    std::vector<std::string> stos_;
    std::set<std::string> naStosie_;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "użycie: sprawdz_cykle FOLDER_SRC\n";
        return 2;
    }
    const fs::path src = fs::weakly_canonical(argv[1]);
    const Graf graf = ZbudujGraf(src);
    const Skladowe s(graf);
    for (const auto& cykl : s.cykle) {
        std::cout << "Pliki dołączają się nawzajem:";
        for (const auto& w : cykl)
            std::cout << ' ' << w;
        std::cout << '\n';
    }
    for (const auto& dolaczenie : graf.doOkna)
        std::cout << "Plik spoza gui/okno/ dołącza okno: " << dolaczenie << '\n';
    std::cout << "Sprawdzone pliki: " << graf.krawedzie.size() << ", cykle: " << s.cykle.size()
              << ", dołączenia okna z zewnątrz: " << graf.doOkna.size() << '\n';
    return s.cykle.empty() && graf.doOkna.empty() ? 0 : 1;
}
