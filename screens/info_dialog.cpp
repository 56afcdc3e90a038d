#include "screens/info_dialog.h"

#include "platform/shell.h"
#include "screens/adressen.h"
#include "screens/bildschirmvorlagen.h"

namespace quorimo {

using platform::ColourRequest;
using platform::Colours;

namespace {

QString AlsText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

CInfo::CInfo() : Dialog(bildschirmvorlagen::info) {}

bool CInfo::OnInitDialog() {
    // The first tab stop is a link button; Return is meant to close the box.
    SetFocusTo(platform::idOk);
    return false;
}

void CInfo::OnCommand(int id) {
    // Whether the desktop could open a link is its business: the box stays open
    // and says nothing either way.
    switch (id) {
    case feedback:
        platform::OpenLink(QStringLiteral("mailto:") + AlsText(feedbackAdresse) +
                           QStringLiteral("?subject=Quorimo"));
        break;
    case homepageKnopf:
        platform::OpenLink(AlsText(homepage));
        break;
    default:
        Dialog::OnCommand(id);
        break;
    }
}

Colours CInfo::OnCtlColor(int, ColourRequest request) const {
    return platform::WhiteDialogColours(request, QColor(0, 0, 128));
}

} // namespace quorimo
