// Under a division's arcs: which labels show. The last count and the rest
// always (the sentence beneath says them), within the picture; the other
// counts at an even step where they have room; none runs into another. Every
// label stands centred under its arc but those `versetzt`: a rest beside the
// last count, and both at the picture's right edge. The widths are given as
// the painter would measure them; the painter's own test places real ones.
#include "illustration/geteilt.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace quorimo::bild;

struct Fall {
    std::string name;
    std::vector<BogenBeschriftung> beschriftungen;
    int breite = 0;
    std::vector<int> gezeigt;
    std::vector<int> versetzt;
};

std::vector<BogenBeschriftung> Boegen(int anzahl, int von, int abstand, int breite) {
    std::vector<BogenBeschriftung> b;
    for (int k = 0; k < anzahl; ++k) {
        b.push_back({von + k * abstand, breite});
    }
    return b;
}

std::vector<BogenBeschriftung> MitRest(std::vector<BogenBeschriftung> b, int mitte, int breite) {
    b.push_back({mitte, breite, true});
    return b;
}

TEST(BogenBeschriftungenTest, keepTheLastCountAndTheRest) {
    const std::vector<Fall> faelle{
        {"wide arcs: every count", Boegen(3, 100, 120, 50), 500, {0, 1, 2}, {}},
        {"five arcs just wide enough", Boegen(5, 60, 50, 34), 400, {0, 1, 2, 3, 4}, {}},
        {"every second where one count needs two arcs", Boegen(6, 40, 40, 50), 400, {1, 3, 5}, {}},
        // 9/7 : 1/9: eleven narrow arcs and a rest; 10 gives way to 11, which
        // stays under its arc
        {"narrow arcs and a rest",
         MitRest(Boegen(11, 20, 30, 50), 20 + 11 * 30 - 5, 50),
         420,
         {4, 10, 11},
         {11}},
        {"a rest at the picture's edge",
         MitRest(Boegen(2, 100, 120, 50), 395, 60),
         400,
         {0, 1, 2},
         {2}},
        {"the last count moves left for the rest at the edge",
         MitRest(Boegen(2, 100, 100, 50), 290, 60),
         300,
         {0, 1, 2},
         {1, 2}},
        {"only a rest", MitRest({}, 30, 60), 300, {0}, {}},
        {"one count and a rest", MitRest(Boegen(1, 100, 0, 50), 130, 50), 300, {0, 1}, {1}},
        {"a hundred arcs of 4 pixels", Boegen(100, 10, 4, 50), 460, {19, 39, 59, 79, 99}, {}},
        {"a hundred arcs of 3 pixels", Boegen(100, 10, 3, 50), 400, {49, 99}, {}},
        {"nothing", {}, 400, {}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::vector<std::optional<int>> links =
            BogenBeschriftungenLegen(f.beschriftungen, f.breite);
        ASSERT_EQ(links.size(), f.beschriftungen.size());
        std::vector<int> gezeigt;
        std::vector<int> versetzt;
        int frei = -1000; // right edge of the label before
        for (std::size_t i = 0; i < links.size(); ++i) {
            if (!links[i]) {
                continue;
            }
            const BogenBeschriftung& b = f.beschriftungen[i];
            gezeigt.push_back(static_cast<int>(i));
            if (*links[i] != b.mitte - b.breite / 2) {
                versetzt.push_back(static_cast<int>(i));
            }
            EXPECT_GE(*links[i], frei + beschriftungsAbstand) << "label " << i << " too close";
            frei = *links[i] + b.breite;
            EXPECT_GE(*links[i], 0);
            EXPECT_LE(frei, f.breite);
        }
        EXPECT_EQ(gezeigt, f.gezeigt);
        EXPECT_EQ(versetzt, f.versetzt);
    }
}

} // namespace
