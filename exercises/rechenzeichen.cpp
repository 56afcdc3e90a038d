#include "exercises/rechenzeichen.h"

#include "engine/uebersetzung.h"

namespace quorimo {

std::string Gezeigt(Rechenzeichen zeichen) {
    switch (zeichen) {
    case Rechenzeichen::plus:
        //: The plus sign between two fractions.
        return Uebersetzt("Zeichen", "+");
    case Rechenzeichen::minus:
        //: The minus sign between two fractions. German types a hyphen; a language
        //: that writes the true minus sign uses U+2212.
        return Uebersetzt("Zeichen", "-");
    case Rechenzeichen::mal:
        //: The multiplication sign between two fractions, as the pupils write it
        //: (English: ×), also on the main menu's button of the four operations.
        //: Never a dot where the dot reads as a decimal point.
        return Uebersetzt("Zeichen", "*");
    case Rechenzeichen::geteilt:
        //: The division sign between two fractions, as the pupils write it (English: ÷).
        return Uebersetzt("Zeichen", "/");
    case Rechenzeichen::gleich:
        //: The equals sign before the answer and in the worked solution.
        return Uebersetzt("Zeichen", "=");
    case Rechenzeichen::pfeil:
        //: The arrow from a fraction to its reciprocal ("turns into"; English: →).
        return Uebersetzt("Zeichen", "=>");
    case Rechenzeichen::punkt:
        //: The full stop after the two fractions of a word problem.
        return Uebersetzt("Zeichen", ".");
    }
    return {};
}

std::string Geschrieben(Rechenzeichen zeichen) {
    switch (zeichen) {
    case Rechenzeichen::minus:
        return Uebersetzt("Bilder", "−");
    case Rechenzeichen::mal:
        return Uebersetzt("Bilder", "·");
    case Rechenzeichen::geteilt:
        return Uebersetzt("Bilder", ":");
    case Rechenzeichen::plus:
        return "+";
    case Rechenzeichen::gleich:
        return "=";
    case Rechenzeichen::pfeil:
    case Rechenzeichen::punkt:
        break;
    }
    return Gezeigt(zeichen);
}

std::string Gesprochen(Rechenzeichen zeichen) {
    switch (zeichen) {
    case Rechenzeichen::plus:
        return Uebersetzt("Uebungen", "plus");
    case Rechenzeichen::minus:
        return Uebersetzt("Uebungen", "minus");
    case Rechenzeichen::mal:
        return Uebersetzt("Uebungen", "mal");
    case Rechenzeichen::geteilt:
        return Uebersetzt("Uebungen", "geteilt durch");
    case Rechenzeichen::gleich:
    case Rechenzeichen::pfeil:
    case Rechenzeichen::punkt:
        break;
    }
    return {};
}

} // namespace quorimo
