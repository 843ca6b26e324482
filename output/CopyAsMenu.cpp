#include "CopyAsMenu.h"

#include "ContrastEntries.h"
#include "OutputTexts.h"
#include "platform/ColorConvert.h"

#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

namespace output {

namespace {

// The keys that open a context menu from the keyboard.
bool opensContextMenu(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return key.key() == Qt::Key_Menu ||
           (key.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

// A menu's text marks its shortcut key with "&"; the "&" of a form such as &H00D87093& is
// doubled to show as itself.
QString shownInMenu(const QString& text) {
    return QString(text).replace(QLatin1Char('&'), QLatin1String("&&"));
}

// A swatch of the colour at the menu's icon size, framed so that it stands out from a menu of
// the same colour.
QIcon swatchOf(color::ColorValue value, const QMenu& menu) {
    const int side = menu.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &menu);
    const qreal ratio = menu.devicePixelRatioF();
    QPixmap swatch(QSize(side, side) * ratio);
    swatch.setDevicePixelRatio(ratio);
    swatch.fill(platform::toQColor(value));
    QPainter painter(&swatch);
    painter.setPen(menu.palette().color(QPalette::Text));
    painter.drawRect(QRectF(0.5, 0.5, side - 1, side - 1));
    return QIcon(swatch);
}

} // namespace

CopyAsMenu::CopyAsMenu(QObject* parent)
    : QObject(parent) {}

CopyAsMenu::~CopyAsMenu() {
    delete m_menu;
}

void CopyAsMenu::openOn(QWidget* widget) {
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(widget, &QWidget::customContextMenuRequested, this,
            [this, widget](QPoint point) { open(widget, point); });
    widget->installEventFilter(this);
}

bool CopyAsMenu::eventFilter(QObject* watched, QEvent* event) {
    // Where the platform turns the Menu key into a context menu request itself (X11, Wayland),
    // the menu is open before the key arrives, and the key goes to the menu instead.
    if (event->type() == QEvent::KeyPress && opensContextMenu(*static_cast<QKeyEvent*>(event))) {
        auto* widget = static_cast<QWidget*>(watched);
        // Where Qt puts a context menu opened from the keyboard: at the text cursor of a box,
        // in the middle of a button.
        open(widget, widget->inputMethodQuery(Qt::ImCursorRectangle).toRect().center());
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void CopyAsMenu::open(QWidget* over, QPoint point) {
    if (m_menu == nullptr) {
        m_menu = new QMenu(over->window());
        m_menu->setObjectName(QStringLiteral("copyAsMenu"));
        m_menu->setAccessibleName(texts::translated(texts::kCopyAsMenuName));
        connect(m_menu, &QMenu::triggered, this, [this](QAction* entry) { choose(*entry); });
    }
    fill(copyAsEntries(m_shown));
    m_menu->popup(over->mapToGlobal(point));
}

void CopyAsMenu::fill(const CopyAsEntries& entries) {
    m_menu->clear();
    m_menu->addAction(contrastLine(m_shown.value))->setEnabled(false);
    m_menu->addSeparator();
    const auto add = [this](const CopyAsEntry& entry) {
        QString text = shownInMenu(entry.text);
        // A menu shows what follows a tab in a column of its own, so the forms line up to the
        // right of their labels.
        if (!entry.label.isEmpty())
            text = shownInMenu(entry.label) + QLatin1Char('\t') + text;
        m_menu->addAction(text)->setData(entry.copied);
    };
    if (entries.nearestName) {
        add(*entries.nearestName);
        m_menu->addSeparator();
    }
    for (const CopyAsEntry& entry : entries.forms)
        add(entry);
    addRecentColors();
}

void CopyAsMenu::addRecentColors() {
    if (m_recent.isEmpty())
        return;
    m_menu->addSection(texts::translated(texts::kRecentColors));
    for (const RecentEntry& entry : recentEntries(m_recent, m_shown))
        m_menu
            ->addAction(swatchOf(entry.value, *m_menu),
                        entry.code + QLatin1Char('\t') + shownInMenu(entry.contrast))
            ->setData(QVariant::fromValue(entry.value));
}

void CopyAsMenu::choose(const QAction& entry) {
    // A form's entry holds the text it copies; a recent colour's, the colour.
    const QVariant held = entry.data();
    if (held.metaType() == QMetaType::fromType<QString>())
        emit textChosen(held.toString());
    else
        emit colorChosen(held.value<color::ColorValue>());
}

} // namespace output
