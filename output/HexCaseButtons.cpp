#include "HexCaseButtons.h"

#include "app/ColorRefresh.h"
#include "app/Form1Controls.h"

#include <QPushButton>

namespace output {

HexCaseButtons::HexCaseButtons(ColorRefresh& refresh, const Form1Controls& ui, QObject* parent)
    : QObject(parent)
    , m_refresh(refresh) {
    // The group has already moved the selection when clicked() comes; a click on the button
    // that is selected leaves it selected and rebuilds the same text.
    connect(ui.Option7, &QPushButton::clicked, this, &HexCaseButtons::rebuildHexCode);
    connect(ui.Option8, &QPushButton::clicked, this, &HexCaseButtons::rebuildHexCode);
}

void HexCaseButtons::rebuildHexCode() {
    m_refresh.buildHexCode();
    m_refresh.showHexCode();
}

} // namespace output
