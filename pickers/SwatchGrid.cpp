#include "SwatchGrid.h"

#include "SwatchBitmap.h"
#include "SwatchGridLayout.h"
#include "app/ColorRefresh.h"
#include "app/Form1State.h"
#include "platform/ClickArea.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"

namespace pickers {

namespace {

constexpr auto kAreaRects = []() consteval {
    std::array<QRect, swatches::kCount> rects{};
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const swatches::AreaPlace place = swatches::kAreaPlaces[i];
        rects[i] =
            QRect(twips::toPixels(place.left), twips::toPixels(place.top),
                  twips::toPixels(swatches::kAreaSize), twips::toPixels(swatches::kAreaSize));
    }
    return rects;
}
();

} // namespace

SwatchGrid::SwatchGrid(Form1State& state, ColorRefresh& refresh, platform::PictureBox* picture,
                       QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_refresh(refresh) {
    picture->setPicture(makeSwatchBitmap());
    picture->setCursor(Qt::ArrowCursor);
    // Later areas lie in front of earlier ones, so a pixel that two areas share goes to the
    // area created last.
    for (int number = 1; number <= swatches::kCount; ++number) {
        auto* area = new platform::ClickArea(picture->drawingArea());
        area->setObjectName(QStringLiteral("Label%1").arg(number));
        area->setGeometry(kAreaRects[static_cast<std::size_t>(number - 1)]);
        connect(area, &platform::ClickArea::clicked, this, [this, number] { pick(number); });
    }
}

void SwatchGrid::pick(int number) {
    m_state.PickedColor = swatches::colorOf(number);
    m_refresh.LabelTextCvetPredvar();
    m_refresh.LabelTextCvet();
}

} // namespace pickers
