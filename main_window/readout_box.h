#pragma once
// The measuring cursors' read-out, in a box beside the screens (over the top right corner of
// the apparatus panel, never over the traces being measured): for A and B the time,
// stretch, tension and frequency, and between them Δt, Δstretch, Δtension, the impulses
// and the mean frequency. Large type, in the screens' colours, for a projector.

#include "display/screens.h"
#include "recording/readout_text.h"

#include <QFrame>
#include <QRect>
#include <vector>

class QLabel;

class ReadoutBox : public QFrame {
    Q_OBJECT
public:
    explicit ReadoutBox(QWidget *parent = nullptr);

    // Shows the rows (recording::readoutTable) in the colours of `scheme`.
    void showReadout(const std::vector<recording::ReadoutRow> &rows, display::Scheme scheme);

    // The text of row `row`, column `column` (for tests).
    QString text(int row, int column) const;

    // Puts the box at the top right corner of `panel`, inset a little.
    void placeIn(const QRect &panel);

private:
    std::vector<std::vector<QLabel *>> cells_;
};
