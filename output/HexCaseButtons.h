#pragma once

#include <QObject>

class ColorRefresh;
struct Form1Controls;

namespace output {

// The two small push buttons right of the hex box: Option7 shows the hex code in upper case,
// Option8 in lower case. A press rebuilds the code from the stored hex pairs and rewrites the
// hex box; every later colour change follows the choice, since the refresh reads Option7 too.
class HexCaseButtons : public QObject {
    Q_OBJECT

public:
    HexCaseButtons(ColorRefresh& refresh, const Form1Controls& ui, QObject* parent = nullptr);

private:
    void rebuildHexCode();

    ColorRefresh& m_refresh;
};

} // namespace output
