// Pictures of Qt's own dialogs as the program shows them under a French system locale, for
// docs/screenshots (scripts/screenshots-scaled.sh runs it with LANG=fr_FR.UTF-8):
//   french_dialogs_shot <folder>   writes error_box_fr.png and file_dialog_fr.png there
#include "app/startup.h"
#include "toolkit/error_box.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: french_dialogs_shot <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    app::prepareApplication(application);
    bool written = true;

    // The error box, as an error escaping a handler shows it.
    QTimer::singleShot(500, [&] {
        QWidget *box = QApplication::activeModalWidget();
        written = box && box->grab().save(folder.filePath(QStringLiteral("error_box_fr.png")));
        if (box)
            box->close();
    });
    toolkit::showErrorBox(QString::fromUtf8(
        "Lecture impossible de la variable « etirement » du film du dispositif."));

    // Qt's own file dialog, as the export shows it where the desktop offers none.
    QFileDialog dialog(nullptr, QString::fromUtf8("Enregistrer une image"), QDir::tempPath(),
                       QString::fromUtf8("Images PNG (*.png)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.resize(640, 400);
    QTimer::singleShot(800, [&] {
        written =
            written && dialog.grab().save(folder.filePath(QStringLiteral("file_dialog_fr.png")));
        dialog.reject();
    });
    dialog.exec();
    return written ? 0 : 1;
}
