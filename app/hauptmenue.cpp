#include "app/hauptmenue.h"

#include "app/start_dialog.h"
#include "engine/zufall.h"
#include "resources/templates.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <utility>

namespace quorimo {

using platform::ColourRequest;
using platform::Colours;

CHauptmenue::CHauptmenue() : Dialog(vorlagen::hauptmenue) {}

bool CHauptmenue::OnInitDialog() {
    AddSystemMenuItem(infoBefehl, QString::fromUtf8(infoMenueText.data(),
                                                    static_cast<qsizetype>(infoMenueText.size())));
    // The About box is not built yet: its entry waits, visible but inactive.
    if (QAction* info = SystemMenuItem(infoBefehl)) {
        info->setEnabled(false);
    }

    // The only seeding of the run.
    Laufgenerator().Saeen(static_cast<std::uint32_t>(std::time(nullptr)));

    CStart start;
    start.DoModal();
    sitzung.Beginnen(start.Spielername);

    SetText(begruessung, QStringLiteral("Willkommen bei Quorimo!"));
    SetControlFont(begruessung, FontWithCellHeight(QStringLiteral("Arial"), 20, 670));

    constexpr std::array<std::pair<int, int>, 9> bilder{{{1008, 134},
                                                         {1007, 135},
                                                         {1004, 136},
                                                         {1005, 137},
                                                         {1006, 138},
                                                         {1032, 139},
                                                         {1030, 148},
                                                         {1009, 149},
                                                         {1031, 150}}};
    for (const auto& [knopf, bild] : bilder) {
        SetButtonPicture(knopf, bild);
    }
    return true;
}

void CHauptmenue::OnCommand(int id) {
    switch (id) {
    case platform::idOk:
    case platform::idCancel:
        // "Anwendung beenden", Escape, the close box: the program ends.
        EndDialog(id);
        break;
    default:
        // The exercises, the evaluation and the information screens are wired
        // as each of them is built.
        break;
    }
}

Colours CHauptmenue::OnCtlColor(int id, ColourRequest request) const {
    const QColor weiss(255, 255, 255);
    if (id == begruessung) {
        return {QColor(215, 56, 53), std::nullopt, weiss};
    }
    switch (request) {
    case ColourRequest::Edit:
    case ColourRequest::Static:
        return {QColor(0, 0, 0), weiss, weiss};
    case ColourRequest::Button:
        // Push buttons keep the platform's colours: navy on navy would be unreadable.
        return Colours::PlatformDefault();
    case ColourRequest::Dialog:
        return {std::nullopt, std::nullopt, weiss};
    }
    return Colours::PlatformDefault();
}

} // namespace quorimo
