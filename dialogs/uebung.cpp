#include "dialogs/uebung.h"

#include "engine/zahlen.h"
#include "platform/fonts.h"

#include <QWidget>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace quorimo {

namespace {

// A screen reader says "*" as a star: signs are said as words.
QString ZeichenAlsWort(const QString& text) {
    static const std::array<std::pair<QStringView, QStringView>, 5> woerter{{
        {u"+", u"plus"},
        {u"-", u"minus"},
        {u"*", u"mal"},
        {u"/", u"geteilt durch"},
        {u":", u"geteilt durch"},
    }};
    for (const auto& [zeichen, wort] : woerter) {
        if (text == zeichen) {
            return wort.toString();
        }
    }
    return {};
}

bool IstZahl(const QString& text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.isDigit() || c == u'.' || c == u',' || c == u'-';
    });
}

bool EndetMitSatzzeichen(const QString& text) {
    return text.endsWith(u'.') || text.endsWith(u'?') || text.endsWith(u'!') || text.endsWith(u':');
}

} // namespace

static_assert(platform::maxAnswerDigits == maxAntwortZeichen,
              "answer fields take as many digits as the check reads");

CUebung::CUebung(const Aufbau& aufbau, Zufallsgenerator& generator)
    : Dialog(aufbau.vorlage), generator(generator), aufbau_(aufbau),
      aufgabenfont_(platform::DialogFont(26)), loesungsfont_(platform::DialogFont(16)) {
    // A double click or a Return pressed twice judges one answer, not the
    // emptied fields after it.
    GuardAgainstBounce(berechnen);
    AddHelpMenuItem(u"Rechenregel zu dieser Aufgabe\tF1");
}

bool CUebung::OnInitDialog() {
    LoesungsbilderZeigen(false);
    SetText(kopfzeile, Kopfzeile());
    antwortRichtig = false;
    AuswertungZeigen();
    AufgabeZeigen();
    if (!aufbau_.zeichen.empty()) {
        SetText(zeichenfeld, aufbau_.zeichen);
    }
    for (const int feld : aufbau_.aufgabenfont) {
        SetControlFont(feld, aufgabenfont_);
    }
    for (const int feld : aufbau_.loesungsfont) {
        SetControlFont(feld, loesungsfont_);
    }
    SetFocusTo(Fokusfeld());
    return false; // the focus is set
}

void CUebung::OnCommand(int id) {
    if (id == berechnen) {
        Berechnen();
        return;
    }
    Dialog::OnCommand(id);
}

void CUebung::Berechnen() {
    const Pruefung pruefung = AntwortPruefen();
    // In words before the next task replaces the one just judged.
    const QString urteil = pruefung.richtig ? QStringLiteral("Richtig!")
                                            : QStringLiteral("Falsch. Richtig wäre: ") +
                                                  Vorgelesen(Musterantwort()) + u'.';
    punkte.Zaehlen(pruefung.richtig);
    antwortRichtig = pruefung.richtig;

    if (pruefung.richtig) {
        DrawPicture(laechelndesGesicht, aufbau_.gesicht, u"Lächelndes Gesicht: richtig");
        SetText(ergebniszeile, "Richtig!");
    } else {
        DrawPicture(traurigesGesicht, aufbau_.gesicht, u"Trauriges Gesicht: falsch");
        SetText(ergebniszeile, aufbau_.falschText);
    }
    // Filled after a wrong answer, emptied after a right one.
    for (const Feldtext& t : pruefung.loesung) {
        SetText(t.feld, t.text);
    }
    for (const int feld : aufbau_.antwortfelder) {
        SetText(feld, "");
    }
    LoesungsbilderZeigen(!pruefung.richtig);
    AuswertungZeigen();

    const int aufgabenVorher = aufgabenZaehler_;
    imPruefen_ = true;
    if (pruefung.richtig) {
        AufgabeZeigen();
    } else {
        NachFalscherAntwort();
    }
    imPruefen_ = false;
    Ansagen(aufgabenZaehler_ == aufgabenVorher ? urteil : urteil + u' ' + aufgabeVorgelesen_);
}

void CUebung::AuswertungZeigen() {
    const auto& [richtigFeld, falschFeld, prozentFeld] = aufbau_.auswertungsfeld;
    prozent = Prozent(punkte.richtig, punkte.gesamt);
    SetText(richtigFeld, GerundetText(punkte.richtig));
    SetText(falschFeld, GerundetText(punkte.falsch));
    SetText(prozentFeld, ProzentText(prozent));
}

void CUebung::AufgabeZeigen() {
    const Feldtexte texte = NeueAufgabe();
    for (const Feldtext& t : texte) {
        SetText(t.feld, t.text);
    }
    ++aufgabenZaehler_;
    aufgabeVorgelesen_ = QStringLiteral("Aufgabe: ") + Vorgelesen(texte);
    if (!EndetMitSatzzeichen(aufgabeVorgelesen_)) {
        aufgabeVorgelesen_ += u'.';
    }
    if (!imPruefen_) {
        for (const int feld : aufbau_.antwortfelder) {
            Beschreiben(feld, aufgabeVorgelesen_);
        }
    }
}

QString CUebung::Vorgelesen(const Feldtexte& texte) const {
    struct Teil {
        int x, y;
        QString text;
    };
    std::vector<Teil> teile;
    for (const Feldtext& t : texte) {
        const QString text = QString::fromStdString(t.text).trimmed();
        const auto& elemente = Template().controls;
        const auto c =
            std::find_if(elemente.begin(), elemente.end(),
                         [&t](const platform::ControlTemplate& e) { return e.id == t.feld; });
        if (text.isEmpty() || c == elemente.end()) {
            continue;
        }
        QString gesprochen = ZeichenAlsWort(text);
        if (gesprochen.isEmpty() && IstZahl(text)) {
            // A bare number means nothing without the field it stands in.
            const std::string_view name = c->accessibleName.empty() ? c->text : c->accessibleName;
            gesprochen =
                QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())) + u' ' + text;
        }
        teile.push_back({c->x, c->y, gesprochen.isEmpty() ? text : gesprochen});
    }
    // Left to right, column by column, and top to bottom within a column:
    // numerator before denominator even where the two stand a unit apart.
    constexpr int spalte = 8; // dialog units
    std::stable_sort(teile.begin(), teile.end(),
                     [](const Teil& a, const Teil& b) { return a.x < b.x; });
    for (auto anfang = teile.begin(); anfang != teile.end();) {
        const auto ende = std::find_if(
            anfang, teile.end(), [&anfang](const Teil& t) { return t.x - anfang->x > spalte; });
        std::stable_sort(anfang, ende, [](const Teil& a, const Teil& b) { return a.y < b.y; });
        anfang = ende;
    }
    QString satz;
    for (const Teil& teil : teile) {
        if (!satz.isEmpty()) {
            satz += EndetMitSatzzeichen(satz) ? QStringLiteral(" ") : QStringLiteral(", ");
        }
        satz += teil.text;
    }
    return satz;
}

void CUebung::Beschreiben(int feld, const QString& text) {
    if (QWidget* widget = Control(feld)) {
        widget->setAccessibleDescription(text);
    }
}

void CUebung::Ansagen(const QString& ansage) {
    const int ziel = Fokusfeld();
    // A screen reader reads a description when the focus arrives. It cannot
    // read a changed one where the focus already is: Qt's bridge to it sends
    // the object instead of the new text. So the focus arrives anew each time,
    // by way of the result line, and the field is described before it does.
    if (const QWidget* widget = Control(ziel); widget && widget->hasFocus()) {
        SetFocusTo(ergebniszeile);
    }
    Beschreiben(ziel, ansage);
    SetFocusTo(ziel);
    for (const int feld : aufbau_.antwortfelder) {
        if (feld != ziel) {
            Beschreiben(feld, aufgabeVorgelesen_);
        }
    }
}

void CUebung::LoesungsbilderZeigen(bool zeigen) {
    for (const int bild : aufbau_.loesungsbilder) {
        Show(bild, zeigen);
    }
}

std::string CUebung::Antworttext(int feld) const {
    return GetText(feld, static_cast<int>(maxAntwortZeichen) + 1);
}

int CUebung::GanzzahlAus(int feld) const {
    return AntwortAlsGanzzahl(Antworttext(feld));
}

platform::Colours CUebung::OnCtlColor(int id, platform::ColourRequest request) const {
    if (id == ergebniszeile) {
        return {antwortRichtig ? gruen : rot, std::nullopt, QColor(255, 255, 255)};
    }
    return platform::WhiteDialogColours(request, QColor(0, 0, 0));
}

void CUebung::OnActivate() {
    SetFocusTo(Fokusfeld());
}

void CUebung::OnHelp() {
    if (regelseiteZeigen) {
        regelseiteZeigen(Rechenregel());
    }
}

} // namespace quorimo
