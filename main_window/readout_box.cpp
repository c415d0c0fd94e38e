/*
 * Builds a hidden 7 by 4 grid of labels once and refills it at each read-out. showReadout
 * recolours and resizes the box, and placeIn must follow so that the new width sets its position.
 */
#include "main_window/readout_box.h"

#include "display/overlay.h"

#include <QGridLayout>
#include <QLabel>

namespace {

constexpr int Rows = 7;
constexpr int Columns = 4;

QString css(QRgb colour) {
    return QColor(colour).name();
}

} // namespace

ReadoutBox::ReadoutBox(QWidget *parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Mesures"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(2);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_TransparentForMouseEvents); // a read-out, not a control
    QFont big = font();
    big.setPointSize(11);
    setFont(big);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(2);
    // Row 0 and column 0 are headings, set in bold; column 0 is left-aligned and the values are
    // right-aligned.
    for (int r = 0; r < Rows; ++r) {
        cells_.emplace_back();
        for (int c = 0; c < Columns; ++c) {
            auto *label = new QLabel(this);
            label->setAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                       : Qt::AlignRight | Qt::AlignVCenter);
            label->setTextFormat(Qt::PlainText);
            if (r == 0 || c == 0) {
                QFont bold = big;
                bold.setBold(true);
                label->setFont(bold);
            }
            grid->addWidget(label, r, c);
            cells_.back().push_back(label);
        }
    }
    hide();
}

void ReadoutBox::showReadout(const std::vector<recording::ReadoutRow> &rows,
                             display::Scheme scheme) {
    const display::SchemeColours screens = display::schemeColours(scheme);
    const display::OverlayColours overlay = display::overlayColours(scheme);
    const QRgb text = scheme == display::Scheme::Black ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    // The box takes the nerve screen's background, and %2, the text colour, serves both the border
    // and the labels.
    setStyleSheet(QStringLiteral("ReadoutBox { background: %1; border: 2px solid %2; }"
                                 "QLabel { color: %2; background: transparent; }")
                      .arg(css(screens.N.background), css(text)));
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Columns; ++c)
            cells_[r][c]->setText(r < int(rows.size()) ? QString::fromStdString(rows[r][c])
                                                       : QString());
    // The A and B column headings take the overlay's cursor colours, matching the cursor lines on
    // the screens.
    cells_[0][1]->setStyleSheet(QStringLiteral("color: %1;").arg(css(overlay.cursorA)));
    cells_[0][2]->setStyleSheet(QStringLiteral("color: %1;").arg(css(overlay.cursorB)));
    adjustSize();
}

QString ReadoutBox::text(int row, int column) const {
    if (row < 0 || row >= Rows || column < 0 || column >= Columns)
        return {};
    return cells_[row][column]->text();
}

void ReadoutBox::placeIn(const QRect &panel) {
    // Calls adjustSize first so that width() is current. With a panel at (0, 300), 600 wide, and a
    // box 200 wide, the box moves to (395, 304).
    adjustSize();
    constexpr int Inset = 4;
    move(panel.right() - width() - Inset, panel.top() + Inset);
}
