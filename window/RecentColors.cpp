/*
 * Turns the changed() signals of the colour on show into a short history. follow() sorts them by
 * road: some count at once, others restart a single-shot timer. Either way count() reads the value
 * then on show.
 */
#include "RecentColors.h"

RecentColors::RecentColors(const ShownColor& shown, std::chrono::milliseconds rest, QObject* parent)
    : QObject(parent)
    , m_shown(shown) {
    m_rest.setSingleShot(true);
    m_rest.setInterval(rest);
    connect(&m_rest, &QTimer::timeout, this, &RecentColors::count);
    connect(&m_shown, &ShownColor::changed, this, &RecentColors::follow);
}

void RecentColors::moveBegan() {
    m_held = true;
    // A rest begun by an earlier key would otherwise run out mid-drag and count a passing colour.
    m_rest.stop();
}

void RecentColors::moveEnded() {
    m_held = false;
    m_rest.stop();
    count();
}

void RecentColors::follow(ShownColor::Road road) {
    using Road = ShownColor::Road;
    switch (road) {
    case Road::LetterCase:
        return;
    case Road::TrackBars:
        // Each move starts the rest anew.
        if (!m_held)
            m_rest.start();
        return;
    case Road::Pick:
    case Road::ListEntry:
        count();
        return;
    }
}

void RecentColors::count() {
    const color::ColorValue value = m_shown.value();
    // A rest that runs out after a pick stops here, its value already in front.
    if (!m_colors.isEmpty() && m_colors.front() == value)
        return;
    // One removal is enough, as the list holds no duplicates; a ninth colour drops the oldest.
    m_colors.removeOne(value);
    m_colors.prepend(value);
    if (m_colors.size() > kLimit)
        m_colors.removeLast();
    emit changed();
}
