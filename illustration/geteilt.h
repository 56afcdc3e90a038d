// The picture of a division: the divisor laid along the dividend as arcs, as
// often as it fits, and the share of one more; the labels under the arcs
// ("1-mal", "2-mal", "3/4-mal") placed so that none runs into another. Plain
// C++: the painter hands in how wide a label is in its font.
#pragma once

#include "illustration/bild.h"

#include <optional>
#include <vector>

namespace quorimo::bild {

// One arc of a division: where it starts and ends; a whole one, or the rest.
struct Bogen {
    Bruch von;
    Bruch bis;
    bool ganz = true;
};

// The arcs of `b` from the left: the whole ones, then the rest's.
std::vector<Bogen> BoegenVon(const Boegen& b);

// Room the picture keeps right of a division's last arc for its labels: a
// count as wide as "100-mal", and the rest's stacked fraction with "-mal".
inline constexpr int zaehlBeschriftungBreite = 64;
inline constexpr int restBeschriftungBreite = 72;
inline constexpr int beschriftungsAbstand = 16;

// How far right the labels under a division's arcs reach at most: the last
// count centred under its own arc, the rest's fraction beside it. The layout
// keeps that much room.
int BeschriftungenBis(const Bild& bild, const Boegen& b);

// How wide a line is, in pixels, with words of cell height `wortZelle` and
// stacked fractions of `bruchZelle`: the painter's font knows, the layout does not.
class Textbreiten {
public:
    virtual ~Textbreiten() = default;
    virtual int Breite(const Zeile& zeile, int wortZelle, int bruchZelle) const = 0;
};

// The cell height of the fractions under the arcs of element `e`.
int BogenBruchZelle(const Element& e);

// A label under one of a division's arcs: the arc's middle and the label's
// width, in the picture's pixels; the rest's, or a count's.
struct BogenBeschriftung {
    int mitte = 0;
    int breite = 0;
    bool rest = false;
};

// The labels under the arcs of element `e` of `bild`, in order: the counts,
// then the rest. None where `e` holds no arcs.
std::vector<BogenBeschriftung> BogenBeschriftungen(const Bild& bild, const Element& e,
                                                   const Textbreiten& breiten);

// The labels' left edges, or nothing for a label left out. The last count and
// the rest are always shown, within the picture, the last count under its arc
// where the picture has room; the other counts every first, second, fifth,
// tenth ... arc, where they do not run into a neighbour.
std::vector<std::optional<int>>
BogenBeschriftungenLegen(const std::vector<BogenBeschriftung>& beschriftungen, int bildBreite);

} // namespace quorimo::bild
