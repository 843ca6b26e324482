/*
 * Gives Qt a factory that wraps a palette in a colour-chooser interface; the description is worked
 * out from the key point at each query, so the change event carries no colour itself.
 */
#include "PaletteAccessible.h"

#include "PalettePicker.h"
#include "SpokenColor.h"

#include <QAccessibleWidget>

namespace pickers {

namespace {

class PaletteChooser : public QAccessibleWidget {
public:
    explicit PaletteChooser(PalettePicker* palette)
        : QAccessibleWidget(palette, QAccessible::ColorChooser) {}

    QString text(QAccessible::Text which) const override {
        if (which == QAccessible::Description)
            return spokenColor(static_cast<PalettePicker*>(widget())->colorAtKeyPoint());
        return QAccessibleWidget::text(which);
    }
};

QAccessibleInterface* paletteChooserOf(const QString& className, QObject* object) {
    // Null leaves objects of other classes to Qt's other factories.
    if (className != QLatin1String(PalettePicker::staticMetaObject.className()))
        return nullptr;
    // Qt's accessibility cache takes ownership of the interface and deletes it.
    return new PaletteChooser(static_cast<PalettePicker*>(object));
}

} // namespace

void installPaletteAccessibility() {
    QAccessible::installFactory(paletteChooserOf);
}

void tellKeyPointColor(PalettePicker& palette) {
    // Spares the event while no assistive technology is listening.
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(&palette, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace pickers
