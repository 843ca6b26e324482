#include "MainWindowTextFit.h"

#include "MainWindowControls.h"
#include "color/ColorNameTable.h"
#include "output/ReadoutBox.h"
#include "pickers/NamedColorEntries.h"
#include "platform/TextFit.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QList>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace {

using output::ReadoutBox;

// The widest text of a length made of the characters given, in a font: what a box showing any
// of them must have room for.
QString widestOf(const QFont& font, QStringView characters, int length) {
    const QFontMetricsF metrics(font);
    QChar widest = characters.front();
    for (const QChar c : characters)
        if (metrics.horizontalAdvance(c) > metrics.horizontalAdvance(widest))
            widest = c;
    return QString(length, widest);
}

constexpr QStringView kDigits = u"0123456789";
constexpr QStringView kHexDigits = u"0123456789ABCDEFabcdef";

// Every text the name box can show: the table's names, and the list entries' own texts.
QStringList namesShown() {
    QStringList names;
    for (const color::NamedColor& named : color::ColorNameTable)
        names << QString::fromUtf8(named.name);
    for (const std::string_view text : named_list::kEntryTexts)
        names << QString::fromUtf8(text);
    return names;
}

// Gives a box the largest font, from its own down, in which the widest text it may show, which
// depends on the font, shows whole.
void fitBox(ReadoutBox* box, const std::function<QString(const QFont&)>& widest) {
    platform::shrinkToFit(box,
                          [&](const QFont& font) { return box->showsWhole(widest(font), font); });
}

} // namespace

void fitTexts(const MainWindowControls& ui) {
    // Controls side by side that do the same job keep one size: the view buttons, the command
    // buttons, the level boxes.
    const auto captionFits = [](const QWidget* button, const QFont& font) {
        return platform::captionFits(qobject_cast<const QAbstractButton*>(button), font);
    };
    platform::shrinkTogether({ui.swatchViewChoice, ui.listViewChoice, ui.paletteViewChoice},
                             captionFits);
    platform::shrinkTogether({ui.helpButton, ui.exitButton, ui.copyButton}, captionFits);

    platform::shrinkTogether({ui.redLevelBox, ui.greenLevelBox, ui.blueLevelBox},
                             [](const QWidget* box, const QFont& font) {
                                 return qobject_cast<const ReadoutBox*>(box)->showsWhole(
                                     widestOf(font, kDigits, 3), font);
                             });
    fitBox(ui.decimalBox, [](const QFont& font) { return widestOf(font, kDigits, 8); });
    fitBox(ui.hexBox,
           [](const QFont& font) { return QLatin1Char('#') + widestOf(font, kHexDigits, 6); });
    const auto nameShowsWhole = [box = ui.nameBox](const QString& name, const QFont& font) {
        return box->showsWhole(name, font);
    };
    platform::shrinkToFitByFace(ui.nameBox, platform::everyTextFits(namesShown(), nameShowsWhole));
}
