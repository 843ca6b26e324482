#include "color/ColorForms.h"
#include "color/ColorTemplate.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

namespace {

constexpr color::ColorValue kExampleColor = 14184595;

QString qStringOf(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The lines of a subsection of the page (".SS <title>"), up to the next heading.
QStringList subsection(const QStringList& page, const QString& title) {
    const qsizetype start = page.indexOf(QStringLiteral(".SS ") + title);
    QStringList lines;
    for (qsizetype i = start + 1; start >= 0 && i < page.size(); ++i) {
        if (page.at(i).startsWith(QLatin1String(".SH")) ||
            page.at(i).startsWith(QLatin1String(".SS")))
            break;
        lines << page.at(i);
    }
    return lines;
}

// The words set in bold as the tags of a list's entries (".TP", then ".B <tag>"), with roff's
// escaped hyphens as the reader sees them, each with the line that describes it.
QList<std::pair<QString, QString>> taggedEntries(const QStringList& lines) {
    QList<std::pair<QString, QString>> entries;
    for (qsizetype i = 0; i + 2 < lines.size(); ++i)
        if (lines.at(i).startsWith(QLatin1String(".TP")) &&
            lines.at(i + 1).startsWith(QLatin1String(".B ")))
            entries.append(
                {lines.at(i + 1).mid(3).replace(QLatin1String("\\-"), QLatin1String("-")),
                 lines.at(i + 2)});
    return entries;
}

} // namespace

// The manual page lists the forms that --pick --format takes and the fields of a template, as the
// program has them: every one, each with what it writes for the page's example colour, and none
// that the program does not have.
class TestManualPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void listsEveryFormWithWhatItWrites();
    void namesEveryFieldOfATemplate();

private:
    QStringList m_page;
};

void TestManualPage::initTestCase() {
    QFile page(QStringLiteral(TONARIK_MANUAL_PAGE));
    QVERIFY2(page.open(QIODevice::ReadOnly), TONARIK_MANUAL_PAGE);
    m_page = QString::fromUtf8(page.readAll()).split(QLatin1Char('\n'));
}

void TestManualPage::listsEveryFormWithWhatItWrites() {
    const QList<std::pair<QString, QString>> entries =
        taggedEntries(subsection(m_page, QStringLiteral("Forms")));
    QStringList names;
    for (const color::ColorFormEntry& form : color::kColorForms) {
        const QString name = qStringOf(form.shortName);
        names << name;
        const auto entry = std::find_if(entries.begin(), entries.end(),
                                        [&name](const auto& e) { return e.first == name; });
        QVERIFY2(entry != entries.end(), qPrintable(QStringLiteral("no entry for %1").arg(name)));
        const QString written = QString::fromStdString(
            color::colorInForm(form.form, kExampleColor, color::LetterCase::Upper));
        QVERIFY2(
            entry->second.startsWith(written),
            qPrintable(QStringLiteral("%1: '%2', not '%3'").arg(name, entry->second, written)));
    }
    for (const auto& [tag, text] : entries)
        QVERIFY2(names.contains(tag), qPrintable(QStringLiteral("no form %1").arg(tag)));
}

void TestManualPage::namesEveryFieldOfATemplate() {
    const QStringList lines = subsection(m_page, QStringLiteral("Templates"));
    const QList<std::pair<QString, QString>> entries = taggedEntries(lines);
    QStringList fields;
    for (const color::TemplateFieldEntry& field : color::kTemplateFields) {
        const QString name = QLatin1Char('{') + qStringOf(field.name) + QLatin1Char('}');
        fields << name;
        // In bold, as a list's tag or within the text of another field's entry.
        const QRegularExpression bold(
            QStringLiteral("^\\.BR? %1( |$)").arg(QRegularExpression::escape(name)));
        QVERIFY2(std::any_of(lines.begin(), lines.end(),
                             [&bold](const QString& line) { return bold.match(line).hasMatch(); }),
                 qPrintable(QStringLiteral("the page does not name %1").arg(name)));
        const auto entry = std::find_if(entries.begin(), entries.end(),
                                        [&name](const auto& e) { return e.first == name; });
        if (entry == entries.end())
            continue;
        const QString written = QString::fromStdString(
            color::fieldText(field.field, kExampleColor, color::LetterCase::Upper));
        QVERIFY2(
            entry->second.startsWith(written),
            qPrintable(QStringLiteral("%1: '%2', not '%3'").arg(name, entry->second, written)));
    }
    for (const auto& [tag, text] : entries)
        QVERIFY2(fields.contains(tag), qPrintable(QStringLiteral("no field %1").arg(tag)));
}

QTEST_GUILESS_MAIN(TestManualPage)
#include "tst_manualpage.moc"
