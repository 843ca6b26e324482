/*
 * Groups three existing buttons under parent, which then owns the group; a click on the palette
 * button reports id 2, View::Palette.
 */
#include "ViewChoice.h"

#include <QButtonGroup>

namespace pickers {

QButtonGroup* makeViewChoice(QAbstractButton* swatches, QAbstractButton* list,
                             QAbstractButton* palette, QObject* parent) {
    auto* group = new QButtonGroup(parent);
    group->addButton(swatches, int(View::Swatches));
    group->addButton(list, int(View::List));
    group->addButton(palette, int(View::Palette));
    return group;
}

} // namespace pickers
