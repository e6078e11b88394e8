#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

int FuzzKonwertujTekst(const uint8_t* dane, size_t rozmiar);

// The fuzz entry replayed on seeds that once mattered, so the gcc build runs it too.
TEST(FuzzZnacznikiTekstu, PowtorkaZiaren) {
    const std::string ziarna[] = {
        "",
        "[img",
        "[img0",
        "[img0]",
        "[img1][img2][img3]",
        "[im[imgg0]",
        "[i[img[imgmg2]",
        "[img99999999999999999999]",
        "*a\r\n*b\r\nc\r\n==d\r\n===e\r\n====f",
        "\r\r\n\n\r",
        std::string("a\0b\r\n*\xC5\x82\xFF\xFE[img4x", 17),
        "[img[img[img[img[img[img[img[img",
    };
    for (const std::string& z : ziarna)
        EXPECT_EQ(FuzzKonwertujTekst(reinterpret_cast<const uint8_t*>(z.data()), z.size()), 0);
}

// Texts made of the markup's own pieces, from a fixed seed, through the fuzz entry, whose
// checks hold the one-walk conversion equal to the five passes.
TEST(FuzzZnacznikiTekstu, LosoweTekstyZKawalkowZnacznikow) {
    const char* const kawalki[] = {"*", "=", "==", "===", "\r", "\n", "\r\n", "[img", "[im", "g",
                                   "0", "1", "7",  "]",   " ",  ">",  "<b>",  "a",    "\t",  "x"};
    unsigned los = 2026;
    for (int proba = 0; proba < 3000; ++proba) {
        std::string tekst;
        los = los * 1103515245u + 12345u;
        const unsigned dlugosc = (los >> 16) % 24;
        for (unsigned i = 0; i < dlugosc; ++i) {
            los = los * 1103515245u + 12345u;
            tekst += kawalki[(los >> 16) % (sizeof(kawalki) / sizeof(kawalki[0]))];
        }
        ASSERT_EQ(FuzzKonwertujTekst(reinterpret_cast<const uint8_t*>(tekst.data()), tekst.size()),
                  0)
            << tekst;
    }
}
