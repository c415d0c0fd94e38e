/*
 * Builds the "Message du cobaye" dialog. It sets its global reference and fixes a 235 × 359 client
 * size. It shows the picture from the resources at (16, 16), or a white picture with a grey
 * message when that resource does not load. It then centres itself on the primary screen's
 * available area. Closing it does not end the program.
 */
#include "aux_windows/uralouve.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

TFormRalouve *FormRalouve = nullptr;

namespace {

// Shown if the program was built without its picture.
QPixmap standInPicture() {
    QPixmap picture(200, 340);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(Qt::darkGray);
    painter.drawText(picture.rect(), Qt::AlignCenter,
                     QStringLiteral("Ne vous inquiétez pas,\nje vais très bien !"));
    return picture;
}

} // namespace

TFormRalouve::TFormRalouve(TFormRalouve *&reference) {
    reference = this;
    setObjectName(QStringLiteral("FormRalouve"));
    setWindowTitle(QStringLiteral("Message du cobaye"));
    setAttribute(Qt::WA_QuitOnClose, false);
    // With CustomizeWindowHint, only the title and the close button are shown: no minimise or
    // maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(ClientWidth, ClientHeight);

    auto *client = new QWidget(this);
    setCentralWidget(client);
    Image1 = new QLabel(client);
    Image1->setObjectName(QStringLiteral("Image1"));
    QPixmap picture(QStringLiteral(":/pictures/ralouve.png"));
    // The picture is null when the resource is absent from the build.
    Image1->setPixmap(picture.isNull() ? standInPicture() : picture);
    Image1->setGeometry(16, 16, 200, 340);

    // Centred on the screen the first time it shows; afterwards where it was last.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // The centred rectangle has the dialog's own size, without the window frame.
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}
