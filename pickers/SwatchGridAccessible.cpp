/*
 * Presents the swatch grid to screen readers as a list with an item for each swatch. A factory
 * builds the list when Qt asks for the grid's interface; the list makes its items on demand and
 * keeps them by id. List and items store no mark or pick but read both from the grid at each
 * question. The grid therefore changes its own state first and then calls the tell functions,
 * whose events name a swatch by its child index.
 */
#include "SwatchGridAccessible.h"

#include "SpokenColor.h"
#include "SwatchCells.h"
#include "SwatchGrid.h"
#include "SwatchGridLayout.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <array>

namespace pickers {

namespace {

// The items are the grid's children in the swatches' order, from swatch 1.
int indexOf(int number) {
    return number - 1;
}

int numberAt(int index) {
    return index + 1;
}

// One swatch. It has no object of its own: it asks the grid, and does nothing once the grid is
// gone.
class SwatchItem : public QAccessibleInterface {
public:
    SwatchItem(SwatchGrid* grid, int number)
        : m_grid(grid)
        , m_number(number) {}

    int number() const { return m_number; }
    const SwatchGrid* grid() const { return m_grid; }

    bool isValid() const override { return !m_grid.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        // The window handle belongs to the top-level widget, so the grid's window is asked, not
        // the grid.
        return isValid() ? m_grid->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return isValid() ? QAccessible::queryAccessibleInterface(m_grid) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text which) const override {
        if (which != QAccessible::Name)
            return {};
        return spokenColor(swatches::colorOf(m_number));
    }
    void setText(QAccessible::Text, const QString&) override {}

    // The cell on the screen, where the swatch's colour shows.
    QRect rect() const override {
        if (!isValid())
            return {};
        // The cell counts from the drawing area's corner, so it is shifted past the frame before
        // mapping: with a frame two pixels wide, a cell at (0, 0) lies at (2, 2) in the grid.
        const QRect cell = swatchCell(m_number).translated(m_grid->contentsRect().topLeft());
        return QRect(m_grid->mapToGlobal(cell.topLeft()), cell.size());
    }

    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        // Shown, hidden and enabled as the grid is.
        const QAccessible::State grid = parent()->state();
        state.invisible = grid.invisible;
        state.offscreen = grid.offscreen;
        state.disabled = grid.disabled;
        state.focusable = true;
        state.selectable = true;
        // The mark outlives the focus, so both are checked; otherwise a swatch would be reported
        // as focused while another control has the keyboard.
        state.focused = m_grid->hasFocus() && m_grid->markedSwatch() == m_number;
        state.selected = m_grid->pickedSwatch() == m_number;
        return state;
    }

private:
    // Turns null when the grid is destroyed, which is what isValid() tests.
    QPointer<SwatchGrid> m_grid;
    int m_number;
};

class SwatchList : public QAccessibleWidget {
public:
    explicit SwatchList(SwatchGrid* grid)
        : QAccessibleWidget(grid, QAccessible::List) {}

    // The items go with the list, which Qt deletes with the grid.
    ~SwatchList() override {
        // An id of 0 stands for an item nobody asked for, so there is nothing to delete.
        for (const QAccessible::Id id : m_items)
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return swatches::kCount; }

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= swatches::kCount)
            return nullptr;
        // Made when first asked for, and kept under the id Qt gives it.
        QAccessible::Id& id = m_items[static_cast<std::size_t>(index)];
        // Registering hands the item to Qt's cache, so later calls return the same object until
        // the destructor deletes it by id.
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(new SwatchItem(grid(), numberAt(index)));
        return QAccessible::accessibleInterface(id);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        // The cast gives null for a null pointer or a foreign interface, and the grid comparison
        // turns away another grid's items; both answer -1.
        const auto* item = dynamic_cast<const SwatchItem*>(child);
        return item != nullptr && item->grid() == grid() ? indexOf(item->number()) : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint point = grid()->mapFromGlobal(QPoint(x, y)) - grid()->contentsRect().topLeft();
        // Tests the painted cells, not the larger, overlapping click areas, so the answer agrees
        // with the item's rect().
        for (int number = 1; number <= swatches::kCount; ++number)
            if (swatchCell(number).contains(point))
                return child(indexOf(number));
        return nullptr;
    }

    QAccessibleInterface* focusChild() const override {
        return grid()->hasFocus() ? child(indexOf(grid()->markedSwatch())) : nullptr;
    }

private:
    SwatchGrid* grid() const { return static_cast<SwatchGrid*>(widget()); }

    // Mutable because child() is const yet fills it on first use.
    mutable std::array<QAccessible::Id, swatches::kCount> m_items{};
};

QAccessibleInterface* swatchListOf(const QString& className, QObject* object) {
    // Qt offers the factory other classes too; null lets it go on looking.
    if (className != QLatin1String(SwatchGrid::staticMetaObject.className()))
        return nullptr;
    return new SwatchList(static_cast<SwatchGrid*>(object));
}

void tellAboutSwatch(SwatchGrid& grid, QAccessible::Event what, int number) {
    QAccessibleEvent event(&grid, what);
    // The event carries the grid and a child index, so swatch 140 goes out as child 139.
    event.setChild(indexOf(number));
    QAccessible::updateAccessibility(&event);
}

} // namespace

void installSwatchGridAccessibility() {
    // Qt ignores a factory it already has, so every grid's constructor can call this.
    QAccessible::installFactory(swatchListOf);
}

void tellMarkedSwatch(SwatchGrid& grid) {
    if (QAccessible::isActive())
        tellAboutSwatch(grid, QAccessible::Focus, grid.markedSwatch());
}

// The grid already holds the new pick here, so the old one comes as an argument. Going from swatch
// 5 to 12 removes child 4 and adds child 11; from 0 to 12 only adds.
void tellPickedSwatchChange(SwatchGrid& grid, int before) {
    if (!QAccessible::isActive())
        return;
    if (before != 0)
        tellAboutSwatch(grid, QAccessible::SelectionRemove, before);
    if (grid.pickedSwatch() != 0)
        tellAboutSwatch(grid, QAccessible::SelectionAdd, grid.pickedSwatch());
}

} // namespace pickers
