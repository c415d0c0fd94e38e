// The network, and the desktop's URL handlers, are out of a movie's reach.
#include "movie_host/movie_folder.h"
#include "movie_host/sandbox_network.h"
#include "movie_host/url_policy.h"
#include "movie_host/url_refusal.h"
#include "tests/movie_host/movie_fixture.h"

#include <QFile>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace {

// Each test listens on a localhost server at a free port, and the checks rest on nothing
// connecting to it, so SetUp stops the test at once if listening fails.
class SandboxNetworkTest : public MovieTest {
protected:
    void SetUp() override {
        MovieTest::SetUp();
        ASSERT_TRUE(server_.listen(QHostAddress::LocalHost));
    }
    // Proves the server would have seen a connection: the absence of one means something.
    void expectServerReachable() {
        QTcpSocket socket;
        // The socket lives only in this helper and is destroyed on return, after the server has
        // accepted it or the 2000 ms wait has run out.
        socket.connectToHost(QHostAddress::LocalHost, server_.serverPort());
        EXPECT_TRUE(server_.waitForNewConnection(2000));
    }
    QByteArray serverUrl(const char *file) const {
        return "http://127.0.0.1:" + QByteArray::number(server_.serverPort()) + "/" + file;
    }

    QTcpServer server_;
};

// The manager gets a shared MovieFolder set to the canonical path of "film". A get inside it
// returns the file's bytes, while a get outside, one that leaves through "..", one over http, and
// a put inside all end in ContentAccessDenied with no data.
TEST_F(SandboxNetworkTest, TheManagerReadsFilesOfTheMovieFolderAndRefusesTheRest) {
    write(QStringLiteral("film/texte.txt"), "du film");
    write(QStringLiteral("dehors/texte.txt"), "du disque");
    auto folder = std::make_shared<movie_host::MovieFolder>();
    folder->set(movie_host::canonicalPath(path(QStringLiteral("film"))));
    movie_host::SandboxNetworkManager manager(folder);

    // A reply may finish later, so this waits up to 5 s for finished when needed, then hands the
    // reply to a unique_ptr so each one is deleted at the end of its scope.
    const auto finish = [](QNetworkReply *reply) {
        if (!reply->isFinished())
            QSignalSpy(reply, &QNetworkReply::finished).wait(5000);
        return std::unique_ptr<QNetworkReply>(reply);
    };
    const auto inside =
        finish(manager.get(QNetworkRequest(QUrl::fromLocalFile(path("film/texte.txt")))));
    EXPECT_EQ(inside->error(), QNetworkReply::NoError);
    EXPECT_EQ(inside->readAll(), QByteArray("du film"));

    // The second URL is spelled under "film" but resolves into "dehors", so only a check on the
    // resolved path refuses it.
    const QUrl refused[] = {QUrl::fromLocalFile(path("dehors/texte.txt")),
                            QUrl::fromLocalFile(path("film/../dehors/texte.txt")),
                            QUrl(QString::fromLatin1(serverUrl("x")))};
    for (const QUrl &url : refused) {
        SCOPED_TRACE(url.toString().toStdString());
        const auto reply = finish(manager.get(QNetworkRequest(url)));
        EXPECT_EQ(reply->error(), QNetworkReply::ContentAccessDenied);
        EXPECT_EQ(reply->readAll(), QByteArray());
    }
    const auto put = finish(manager.put(
        QNetworkRequest(QUrl::fromLocalFile(path("film/ecrit.txt"))), QByteArray("écrit")));
    EXPECT_EQ(put->error(), QNetworkReply::ContentAccessDenied);
    // The file must not exist afterwards: the put is refused before anything is written.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("film/ecrit.txt"))));

    // The 100 ms wait lets a late connection attempt arrive before the check;
    // expectServerReachable then shows that one would have been seen.
    QTest::qWait(100);
    EXPECT_FALSE(server_.hasPendingConnections());
    expectServerReachable();
}

// Every fetching element in the movie (Image, AnimatedImage, rich text img, Loader, FontLoader and
// an XMLHttpRequest) points at the server. The test waits for the request to finish with status 0
// and empty text and for the Image to reach status 3, Image.Error, and then expects no connection
// at all.
TEST_F(SandboxNetworkTest, AMovieReachesNoServer) {
    write(QStringLiteral("film/reseau.qml"), R"(import QtQuick
Item {
    width: 10; height: 10
    property int xhrStatut: -1
    property string xhrTexte: "pas fini"
    property int image: distante.status
    Image { id: distante; source: ")" + serverUrl("image.png") +
                                                 R"(" }
    AnimatedImage { source: ")" + serverUrl("anime.gif") +
                                                 R"(" }
    Text { textFormat: Text.RichText; text: "<img src=')" +
                                                 serverUrl("riche.png") + R"('>" }
    Loader { source: ")" + serverUrl("Chose.qml") +
                                                 R"(" }
    FontLoader { source: ")" + serverUrl("police.ttf") +
                                                 R"(" }
    Component.onCompleted: {
        var xhr = new XMLHttpRequest()
        xhr.onreadystatechange = function() {
            if (xhr.readyState === XMLHttpRequest.DONE) {
                xhrTexte = xhr.responseText
                xhrStatut = xhr.status
            }
        }
        xhr.open("GET", ")" + serverUrl("donnees") +
                                                 R"(")
        xhr.send()
    }
}
)");
    // The spy is connected before loading, so connections opened while the movie loads are counted
    // too.
    QSignalSpy connections(&server_, &QTcpServer::newConnection);
    load(QStringLiteral("film/reseau.qml"));
    ASSERT_EQ(control_->errorText(), QString());
    EXPECT_TRUE(
        waitUntil([&] { return control_->GetVariable(QStringLiteral("xhrStatut")) == "0"; }));
    EXPECT_EQ(control_->GetVariable(QStringLiteral("xhrTexte")), QString());
    EXPECT_TRUE(waitUntil([&] { return control_->GetVariable(QStringLiteral("image")) == "3"; }));
    // This 300 ms grace gives the slower loaders time to try before connections are counted.
    QTest::qWait(300);
    EXPECT_EQ(connections.count(), 0);
    EXPECT_FALSE(server_.hasPendingConnections());
    expectServerReachable();
}

// Eight addresses, covering web, local server, mail, ftp and custom schemes, a relative file in
// the movie folder, a file outside and a data URL, each go to Qt.openUrlExternally; each must emit
// UrlRefusal::refused.
TEST_F(SandboxNetworkTest, OpeningAUrlOutsideIsRefusedBeforeTheDesktop) {
    ASSERT_NE(movie_host::UrlRefusal::instance(), nullptr);
    QSignalSpy refused(movie_host::UrlRefusal::instance(), &movie_host::UrlRefusal::refused);
    // Only messages logged after this point are inspected, so earlier tests' output cannot make
    // the openUrl check fail.
    const int programMessagesBefore = programMessages().size();
    write(QStringLiteral("film/document.pdf"), "%PDF");
    loadMovie(QStringLiteral("ouvrir.qml"), R"(import QtQuick
Item {
    width: 10; height: 10
    property var adresses: ["https://example.com/", ")" +
                                                serverUrl("page") + R"(",
        "mailto:eleve@example.com", "ftp://example.com/f", "steam://run/1",
        "document.pdf", "file:///etc/hostname", "data:text/plain,bonjour"]
    Component.onCompleted: adresses.forEach(function(a) { Qt.openUrlExternally(a) })
}
)");
    ASSERT_EQ(control_->errorText(), QString());
    EXPECT_EQ(refused.count(), 8);
    // The platform would have said it cannot open them: nothing reached it.
    const QStringList messages = programMessages().mid(programMessagesBefore);
    for (const QString &message : messages)
        EXPECT_FALSE(message.contains(QStringLiteral("openUrl"))) << message.toStdString();
    EXPECT_FALSE(server_.hasPendingConnections());
}

// The signal carries the URL exactly as asked, query and fragment included, and the stderr message
// names it in full.
TEST_F(SandboxNetworkTest, ARefusalNamesTheAddressTheMovieAskedFor) {
    QSignalSpy refused(movie_host::UrlRefusal::instance(), &movie_host::UrlRefusal::refused);
    StderrCapture capture;
    loadMovie(QStringLiteral("demande.qml"), R"(import QtQuick
Item {
    width: 10; height: 10
    Component.onCompleted: Qt.openUrlExternally("https://example.com/cours/page?x=1#haut")
}
)");
    ASSERT_EQ(refused.count(), 1);
    EXPECT_EQ(refused.first().first().toUrl(),
              QUrl(QStringLiteral("https://example.com/cours/page?x=1#haut")));
    EXPECT_TRUE(capture.text().contains(
        QStringLiteral("Ouverture refusée aux films : https://example.com/cours/page?x=1#haut")))
        << capture.text().toStdString();
}

} // namespace
