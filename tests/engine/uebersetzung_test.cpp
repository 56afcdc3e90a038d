#include "engine/uebersetzung.h"

#include <gtest/gtest.h>

#include <string>

namespace quorimo {
namespace {

struct Fall {
    const char* name;
    const char* format;
    std::initializer_list<std::string_view> werte;
    const char* ergebnis;
};

TEST(Uebersetzung, AusgefuelltSetztDieWerteInEinemDurchgang) {
    const Fall faelle[] = {
        {"ohne Marke", "Richtig!", {}, "Richtig!"},
        {"eine Marke", "%1, kürze!", {"Anna"}, "Anna, kürze!"},
        {"umgestellt", "%2 / %1", {"a", "b"}, "b / a"},
        {"zweimal dieselbe", "%1 und %1", {"x"}, "x und x"},
        // a value is data: its own markers are never filled in
        {"Wert mit Marke", "%1, rechne!", {"%2 %1"}, "%2 %1, rechne!"},
        {"Wert mit Prozent", "%1 und %2", {"%", "100%"}, "% und 100%"},
        // what marks nothing stays as it stands
        {"Marke ohne Wert", "%1 von %2", {"3"}, "3 von %2"},
        {"Prozent am Ende", "%1 %", {"75"}, "75 %"},
        {"Prozent vor Buchstabe", "%i und %1", {"5"}, "%i und 5"},
        {"Null ist keine Marke", "%0%1", {"a"}, "%0a"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Ausgefuellt(f.format, f.werte), f.ergebnis) << f.name;
    }
}

TEST(Uebersetzung, OhneUebersetzerBleibtDasDeutsche) {
    UebersetzerSetzen({});
    EXPECT_EQ(Uebersetzt("Uebungen", "Richtig!"), "Richtig!");
}

TEST(Uebersetzung, DerUebersetzerBekommtKontextUndQuelle) {
    UebersetzerSetzen([](const char* kontext, const char* quelle) {
        return std::string(kontext) + "|" + quelle;
    });
    EXPECT_EQ(Uebersetzt("Uebungen", "Richtig!"), "Uebungen|Richtig!");
    UebersetzerSetzen({});
    EXPECT_EQ(Uebersetzt("Uebungen", "Richtig!"), "Richtig!");
}

} // namespace
} // namespace quorimo
