// Small helpers shared by the exercise tests.
#pragma once

#include "exercises/feldtexte.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace quorimo::test {

inline constexpr int eigenschaftsAufgaben = 100'000;

// The text a list holds for a control; fails the test when it holds none.
inline std::string Text(const Feldtexte& texte, int feld) {
    const std::string* text = TextVon(texte, feld);
    EXPECT_NE(text, nullptr) << "no text for control " << feld;
    return text ? *text : std::string{};
}

inline std::set<int> Felder(const Feldtexte& texte) {
    std::set<int> felder;
    for (const Feldtext& t : texte) {
        felder.insert(t.feld);
    }
    return felder;
}

// A right answer empties every solution control that a wrong one fills.
inline void ErwarteLeereLoesung(const Pruefung& richtig, const Pruefung& falsch) {
    EXPECT_TRUE(richtig.richtig);
    EXPECT_FALSE(falsch.richtig);
    EXPECT_EQ(Felder(richtig.loesung), Felder(falsch.loesung));
    EXPECT_EQ(richtig.loesung.size(), Felder(richtig.loesung).size()) << "a control twice";
    for (const Feldtext& t : richtig.loesung) {
        EXPECT_EQ(t.text, "") << "control " << t.feld;
    }
}

} // namespace quorimo::test
