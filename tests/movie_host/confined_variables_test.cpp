// The program keeps what a movie process tells it of the variables it reads and writes, to
// spare a question at every tick; what it reads must still be, at every step, what the same
// movie in the program's own process would give.
#include "movie_host/frame_view.h"
#include "tests/movie_host/confined_fixture.h"

#include <QQuickWidget>
#include <QTest>

namespace {

const QByteArray movie = R"(import QtQuick
Rectangle {
    width: 200; height: 100
    property real etirement: 0
    property real tension: 0
    property int changementsTension: 0
    onTensionChanged: changementsTension += 1
    property real doubleTension: tension * 2
    property var libre: 0
    property int changementsLibre: 0
    onLibreChanged: changementsLibre += 1
    property real borne: 0
    onBorneChanged: if (borne > 10) borne = 10
    property string texte: ""
    property int clics: 0
    property bool lancer: false
    onLancerChanged: if (lancer) minuterie.start()
    Timer { id: minuterie; interval: 20; onTriggered: etirement = 42 }
    property real retour: 0
    property bool remis: false
    onRetourChanged: if (retour !== 0 && !remis) { remis = true; remise.start() }
    Timer { id: remise; interval: 20; onTriggered: retour = 0 }
    MouseArea { anchors.fill: parent; onClicked: { clics += 1; etirement += 1 } }
}
)";

// One step of the program: a write (value given), a read, or a click in the middle of the
// panel.
struct Step {
    const char *name; // "" for a click
    const char *value = nullptr;
};

const Step steps[] = {
    {"etirement"},
    {"tension", "5"},
    {"doubleTension"},
    {"changementsTension"},
    {"tension", "5"},
    {"tension", "5"},
    {"changementsTension"},
    {"tension", "5.0"},
    {"changementsTension"},
    {"etirement"},
    {"libre", "a"},
    {"libre", "a"},
    {"changementsLibre"},
    {"borne", "50"},
    {"borne"},
    {"borne", "50"},
    {"borne"},
    {"texte", "douze virgule cinq"},
    {"texte", "douze virgule cinq"},
    {"texte"},
    {""},
    {"clics"},
    {"etirement"},
    {"tension", "7"},
    {"tension", "5"},
    {"doubleTension"},
    {"changementsTension"},
};

class ConfinedVariables : public ConfinedMovieTest {
protected:
    // The values read along the steps, by a control in which the movie plays; click
    // clicks in the middle of the panel.
    static QStringList transcript(movie_host::MovieControl &control,
                                  const std::function<void()> &click) {
        QStringList read;
        for (const Step &step : steps) {
            const QString name = QString::fromLatin1(step.name);
            if (name.isEmpty())
                click();
            else if (step.value)
                control.SetVariable(name, QString::fromLatin1(step.value));
            else
                read << name + u'=' + control.GetVariable(name);
        }
        return read;
    }
};

TEST_F(ConfinedVariables, WhatIsReadIsWhatTheProgramsOwnProcessWouldRead) {
    loadMovie(QStringLiteral("variables.qml"), movie);
    movie_host::QmlMovieControl own;
    own.resize(400, 400);
    own.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&own));
    own.setMovie(path(QStringLiteral("film/variables.qml")));

    const QStringList expected = transcript(own, [&] {
        QTest::mouseClick(own.view(), Qt::LeftButton, {}, own.view()->rect().center());
    });
    ASSERT_TRUE(expected.contains(QStringLiteral("clics=1")));
    QWidget *view = process()->view();
    const QStringList confined = transcript(
        *control_, [&] { QTest::mouseClick(view, Qt::LeftButton, {}, view->rect().center()); });
    EXPECT_EQ(confined, expected);
}

TEST_F(ConfinedVariables, AChangeTheMovieMakesByItselfIsReadOnceItHappened) {
    loadMovie(QStringLiteral("variables.qml"), movie);
    EXPECT_EQ(control_->GetVariable(QStringLiteral("etirement")), QStringLiteral("0"));
    control_->SetVariable(QStringLiteral("lancer"), QStringLiteral("true"));
    EXPECT_TRUE(waitUntil([&] { return control_->GetVariable("etirement") == "42"; }));

    // The movie puts back a variable that the program wrote: the same write again is no
    // longer one that changes nothing.
    control_->SetVariable(QStringLiteral("retour"), QStringLiteral("3"));
    EXPECT_TRUE(waitUntil([&] { return control_->GetVariable("retour") == "0"; }));
    control_->SetVariable(QStringLiteral("retour"), QStringLiteral("3"));
    EXPECT_EQ(control_->GetVariable(QStringLiteral("retour")), QStringLiteral("3"));
}

} // namespace
