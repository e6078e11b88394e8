/*
 * Checks words against a Hunspell dictionary and fetches its suggestions, with QString outside and
 * the dictionary's own bytes inside. Znajdz walks the given folders and hands each complete .aff
 * and .dic pair to Otworz, which learns the encoding from the .aff, builds a converter for it and
 * then loads Hunspell. Poprawne and Propozycje encode the word, ask Hunspell and, for suggestions,
 * decode the answers. The converter carries state from call to call, so both hold the object's
 * mutex; a separate mutex in Znajdz guards the table of dictionaries already opened.
 */
#include "pisownia/SlownikHunspell.h"

#include <hunspell.hxx>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

#if __has_include(<iconv.h>)
#include <iconv.h>
#define TP_ICONV 1
#endif

#include <map>
#include <string>

// The conversion between QString and the dictionary's bytes: the text codecs when they know
// the encoding, else the system's iconv.
class KodowanieSlownika {
public:
    // Both codecs must know the encoding; if either does not, the iconv pair is opened and takes
    // over in the direction the codec lacks.
    explicit KodowanieSlownika(const QString& nazwa) : nazwa_(nazwa) {
        const QString qt = NazwaDlaQt(nazwa);
        dekoder_ = QStringDecoder(qt.toLatin1().constData(), QStringConverter::Flag::Stateless);
        koder_ = QStringEncoder(qt.toLatin1().constData(), QStringConverter::Flag::Stateless);
#ifdef TP_ICONV
        if (!dekoder_.isValid() || !koder_.isValid()) {
            const QByteArray n = qt.toLatin1();
            // iconv_open takes the target first: doSlownika_ turns UTF-8 into the dictionary's
            // bytes, zeSlownika_ goes the other way.
            doSlownika_ = iconv_open(n.constData(), "UTF-8");
            zeSlownika_ = iconv_open("UTF-8", n.constData());
        }
#endif
    }
    // iconv_open reports failure as -1 cast to iconv_t, not as null. The members start with the
    // same value, so a descriptor never opened is not closed.
    ~KodowanieSlownika() {
#ifdef TP_ICONV
        if (doSlownika_ != reinterpret_cast<iconv_t>(-1))
            iconv_close(doSlownika_);
        if (zeSlownika_ != reinterpret_cast<iconv_t>(-1))
            iconv_close(zeSlownika_);
#endif
    }
    // A copy would close the same iconv descriptors a second time.
    KodowanieSlownika(const KodowanieSlownika&) = delete;
    KodowanieSlownika& operator=(const KodowanieSlownika&) = delete;

    const QString& Nazwa() const {
        return nazwa_;
    }

    // A converter that works one way is no use: words must go in and suggestions come out. Otworz
    // asks this before it loads anything, so Do and Z run on a working pair.
    bool Dziala() const {
        if (dekoder_.isValid() && koder_.isValid())
            return true;
#ifdef TP_ICONV
        return doSlownika_ != reinterpret_cast<iconv_t>(-1) &&
               zeSlownika_ != reinterpret_cast<iconv_t>(-1);
#else
        return false;
#endif
    }

    // False when the word has a character the encoding cannot hold.
    bool Do(const QString& tekst, std::string& wynik) {
        if (koder_.isValid()) {
            // Clears the error left by an earlier word, which hasError below would otherwise still
            // report.
            koder_.resetState();
            const QByteArray b = koder_.encode(tekst);
            if (koder_.hasError())
                return false;
            wynik.assign(b.constData(), static_cast<std::size_t>(b.size()));
            return true;
        }
#ifdef TP_ICONV
        return Iconv(doSlownika_, tekst.toUtf8(), wynik);
#else
        return false;
#endif
    }

    // Gives an empty string when iconv meets bytes it cannot convert.
    QString Z(const std::string& bajty) {
        if (dekoder_.isValid()) {
            dekoder_.resetState();
            return dekoder_.decode(
                QByteArrayView(bajty.data(), static_cast<qsizetype>(bajty.size())));
        }
#ifdef TP_ICONV
        std::string utf8;
        if (Iconv(zeSlownika_, QByteArray(bajty.data(), static_cast<qsizetype>(bajty.size())),
                  utf8))
            return QString::fromStdString(utf8);
#endif
        return {};
    }

private:
    // The .aff writes "ISO8859-2" where the codecs know "ISO-8859-2".
    static QString NazwaDlaQt(const QString& nazwa) {
        // "ISO8859-2", "iso_8859_2" and "ISO-8859-2" all become "ISO-8859-2"; other names, such as
        // "UTF-8", pass unchanged. nazwa_ keeps the spelling of the .aff, which Kodowanie returns.
        static const QRegularExpression iso(QStringLiteral("^ISO[-_]?8859[-_]?(\\d+)$"),
                                            QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = iso.match(nazwa);
        if (m.hasMatch())
            return QStringLiteral("ISO-8859-") + m.captured(1);
        return nazwa;
    }

#ifdef TP_ICONV
    // On failure wynik keeps its old content; it is assigned after the whole input has been
    // converted.
    static bool Iconv(iconv_t konwerter, const QByteArray& we, std::string& wynik) {
        if (konwerter == reinterpret_cast<iconv_t>(-1))
            return false;
        // A call with null buffers puts the descriptor back in its initial state, so a conversion
        // that broke off cannot affect this one.
        iconv(konwerter, nullptr, nullptr, nullptr, nullptr);
        // iconv wants a writable pointer and moves it along, hence the copy.
        QByteArray kopia = we;
        char* wejscie = kopia.data();
        std::size_t zostalo = static_cast<std::size_t>(kopia.size());
        // Four output bytes for each input byte, plus four: a word of 5 bytes gets a buffer of 24.
        std::string bufor(zostalo * 4 + 4, '\0');
        char* wyjscie = bufor.data();
        std::size_t miejsce = bufor.size();
        if (iconv(konwerter, &wejscie, &zostalo, &wyjscie, &miejsce) ==
            static_cast<std::size_t>(-1))
            return false;
        // miejsce now holds the bytes left unused: with 18 of 24 left, the text is the first 6.
        bufor.resize(bufor.size() - miejsce);
        wynik = std::move(bufor);
        return true;
    }
    iconv_t doSlownika_ = reinterpret_cast<iconv_t>(-1);
    iconv_t zeSlownika_ = reinterpret_cast<iconv_t>(-1);
#endif

    QString nazwa_;
    QStringDecoder dekoder_;
    QStringEncoder koder_;
};

namespace {

// The encoding named by the SET line of an .aff; Hunspell's default when there is none.
QString KodowanieZAff(const QString& aff) {
    QFile f(aff);
    // An empty name means the file could not be opened, and Otworz gives up on it; a readable file
    // without SET gets the default instead.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    while (!f.atEnd()) {
        // trimmed() takes off the line end, CR included; "SET ISO8859-2" then yields what follows
        // its first four characters. The first SET line wins.
        const QByteArray wiersz = f.readLine().trimmed();
        if (wiersz.startsWith("SET ") || wiersz.startsWith("SET\t"))
            return QString::fromLatin1(wiersz.mid(4).trimmed());
    }
    return QStringLiteral("ISO8859-1");
}

} // namespace

SlownikHunspell::SlownikHunspell(std::unique_ptr<Hunspell> hunspell,
                                 std::unique_ptr<KodowanieSlownika> kod)
    : hunspell_(std::move(hunspell)), kod_(std::move(kod)) {}

// Defaulted here and not in the header, where Hunspell and KodowanieSlownika are merely declared:
// unique_ptr needs the complete types to delete them.
SlownikHunspell::~SlownikHunspell() = default;

QStringList SlownikHunspell::FolderySystemowe(const QString& folderProgramu) {
    QStringList foldery;
    // Folders from DICPATH come first, and Znajdz takes the first match, so they win over the
    // system's.
    const QByteArray dicpath = qgetenv("DICPATH");
    if (!dicpath.isEmpty())
        foldery += QString::fromLocal8Bit(dicpath).split(QDir::listSeparator(), Qt::SkipEmptyParts);
#ifndef Q_OS_WIN
    foldery << QStringLiteral("/usr/share/hunspell") << QStringLiteral("/usr/local/share/hunspell")
            << QStringLiteral("/usr/share/myspell") << QStringLiteral("/usr/share/myspell/dicts");
#endif
    // An empty path would make QDir mean the current directory. For a program in /usr/bin the last
    // entry leads to /usr/share/tarvel-przepisy/slowniki.
    if (!folderProgramu.isEmpty()) {
        const QDir program(folderProgramu);
        foldery << program.absolutePath() << program.absoluteFilePath(QStringLiteral("slowniki"))
                << program.absoluteFilePath(QStringLiteral("../share/tarvel-przepisy/slowniki"));
    }
    return foldery;
}

std::shared_ptr<const SlownikHunspell> SlownikHunspell::Znajdz(const QStringList& foldery,
                                                               const QString& jezyk) {
    static std::mutex mutex;
    static std::map<QString, std::shared_ptr<const SlownikHunspell>> otwarte;
    for (const QString& folder : foldery) {
        const QDir d(folder);
        const QString aff = d.absoluteFilePath(jezyk + QStringLiteral(".aff"));
        const QString dic = d.absoluteFilePath(jezyk + QStringLiteral(".dic"));
        const QFileInfo plikDic(dic);
        if (!QFileInfo(aff).isFile() || !plikDic.isFile())
            continue;
        // A dictionary replaced meanwhile is read anew.
        const QString klucz = dic + QLatin1Char('|') +
                              QString::number(plikDic.lastModified().toMSecsSinceEpoch()) +
                              QLatin1Char('|') + QString::number(plikDic.size());
        // Held while Otworz loads too: of two threads asking at once, the second waits and finds
        // the first one's dictionary instead of reading it again.
        std::lock_guard blokada(mutex);
        if (const auto it = otwarte.find(klucz); it != otwarte.end())
            return it->second;
        // A pair that fails to open is not remembered: the search goes on to the next folder, and
        // a later call tries this one again.
        if (std::shared_ptr<const SlownikHunspell> slownik = Otworz(aff, dic)) {
            otwarte[klucz] = slownik;
            return slownik;
        }
    }
    return nullptr;
}

std::unique_ptr<SlownikHunspell> SlownikHunspell::Otworz(const QString& aff, const QString& dic) {
    const QString kodowanie = KodowanieZAff(aff);
    if (kodowanie.isEmpty() || !QFileInfo(dic).isReadable())
        return nullptr;
    // The encoding is settled before Hunspell is built, since loading is the slow step and the
    // constructor returns no error.
    auto kod = std::make_unique<KodowanieSlownika>(kodowanie);
    if (!kod->Dziala())
        return nullptr;
    auto hunspell = std::make_unique<Hunspell>(QFile::encodeName(aff).constData(),
                                               QFile::encodeName(dic).constData());
    return std::unique_ptr<SlownikHunspell>(
        new SlownikHunspell(std::move(hunspell), std::move(kod)));
}

QString SlownikHunspell::Kodowanie() const {
    return kod_->Nazwa();
}

bool SlownikHunspell::Poprawne(const QString& slowo) const {
    // Do changes the converter's state even though this method is const, so concurrent calls must
    // take turns.
    std::lock_guard blokada(mutex_);
    std::string bajty;
    // A word the encoding cannot hold, such as one with "ł" under ISO8859-1, cannot be in the
    // dictionary and counts as unknown.
    if (!kod_->Do(slowo, bajty))
        return false;
    return hunspell_->spell(bajty);
}

QStringList SlownikHunspell::Propozycje(const QString& slowo) const {
    std::lock_guard blokada(mutex_);
    std::string bajty;
    if (!kod_->Do(slowo, bajty))
        return {};
    QStringList wynik;
    for (const std::string& p : hunspell_->suggest(bajty))
        wynik << kod_->Z(p);
    return wynik;
}
