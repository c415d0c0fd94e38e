// Qt's own texts in French under a French system locale: this program runs with LANG and
// LC_ALL set to fr_FR.UTF-8. Another system language loads nothing: the program's own texts
// stay French, and Qt's stay Qt's own.
#include "app/qt_translations.h"
#include "app/startup.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

QString buttonText(const QMessageBox &box, QMessageBox::StandardButton which) {
    const QAbstractButton *button = box.button(which);
    return button ? button->text() : QString();
}

TEST(QtTranslations, StandardDialogsSpeakFrenchUnderAFrenchSystem) {
    ASSERT_EQ(QLocale::system().language(), QLocale::French) << "run with LC_ALL=fr_FR.UTF-8";
    EXPECT_FALSE(app::installQtTranslations(QLocale(QLocale::German)));
    {
        QMessageBox box(QMessageBox::Critical, QString(), QString(), QMessageBox::Cancel);
        EXPECT_EQ(buttonText(box, QMessageBox::Cancel), QString("Cancel"));
    }

    app::prepareApplication(*qApp);
    QMessageBox box(QMessageBox::Critical, QString(), QString(),
                    QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Save | QMessageBox::Close |
                        QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(buttonText(box, QMessageBox::Cancel), QString("Annuler"));
    EXPECT_EQ(buttonText(box, QMessageBox::Save), QString("Enregistrer"));
    EXPECT_EQ(buttonText(box, QMessageBox::Close), QString("Fermer"));
    EXPECT_EQ(buttonText(box, QMessageBox::Yes), QString("&Oui"));
    EXPECT_EQ(buttonText(box, QMessageBox::No), QString("&Non"));

    // Qt's own file dialog, as the export's dialogs show it where the desktop has none.
    QFileDialog dialog(nullptr, QString(), QString(), QString());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const auto *buttons = dialog.findChild<QDialogButtonBox *>();
    ASSERT_NE(buttons, nullptr);
    const QPushButton *cancel = buttons->button(QDialogButtonBox::Cancel);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), QString("Annuler"));
    EXPECT_EQ(dialog.labelText(QFileDialog::FileName), QString::fromUtf8("&Nom de fichier :"));
}

} // namespace
