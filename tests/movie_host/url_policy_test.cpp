/*
 * Tests UrlPolicy::allows, which judges a URL together with its QQmlAbstractUrlInterceptor data
 * type against a policy made of the canonical movie folder and Qt's QML folder, and refusedUrl,
 * which turns a refused URL into one that loads nothing. The fixture builds a temporary tree
 * holding "film", "film/images" and "dehors", so that the same kind of path can be tried inside
 * and outside the movie folder. The cases cover plain files, qmldir files, a symbolic link, Qt's
 * own modules and URL schemes other than file.
 */
#include "movie_host/url_policy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Type = QQmlAbstractUrlInterceptor::DataType;

class UrlPolicyTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("film/images")));
        ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("dehors")));
        // policy_ takes the canonical "film" path first and Qt's QML folder second; canonicalPath
        // gives the folder in resolved form, the form the link test below expects paths to be
        // judged in.
        policy_ = {movie_host::canonicalPath(dir_.filePath(QStringLiteral("film"))),
                   movie_host::qtQmlFolder()};
    }
    // Paths are relative to the temporary root, so "film/..." lies in the movie folder and
    // "dehors/..." outside it.
    QUrl file(const QString &relative) const {
        return QUrl::fromLocalFile(dir_.filePath(relative));
    }
    QUrl qtModule(const QString &relative) const {
        return QUrl::fromLocalFile(movie_host::qtQmlFolder() + u'/' + relative);
    }

    QTemporaryDir dir_;
    movie_host::UrlPolicy policy_;
};

// Any file type in the movie folder is allowed, even a file that does not exist, but a qmldir at
// any depth of it is refused.
TEST_F(UrlPolicyTest, MovieFolderIsOpenButItsQmldirFiles) {
    EXPECT_TRUE(policy_.allows(file("film/menu.qml"), Type::QmlFile));
    EXPECT_TRUE(policy_.allows(file("film/lib.js"), Type::JavaScriptFile));
    EXPECT_TRUE(policy_.allows(file("film/images/chat.png"), Type::UrlString));
    EXPECT_TRUE(policy_.allows(file("film/absent.png"), Type::UrlString));
    EXPECT_FALSE(policy_.allows(file("film/qmldir"), Type::QmldirFile));
    EXPECT_FALSE(policy_.allows(file("film/images/qmldir"), Type::QmldirFile));
}

TEST_F(UrlPolicyTest, RefusesFilesOutsideTheMovieFolder) {
    EXPECT_FALSE(policy_.allows(file("dehors/Chose.qml"), Type::QmlFile));
    EXPECT_FALSE(policy_.allows(file("dehors/lib.js"), Type::JavaScriptFile));
    EXPECT_FALSE(policy_.allows(file("dehors/photo.png"), Type::UrlString));
    EXPECT_FALSE(policy_.allows(file("dehors/qmldir"), Type::QmldirFile));
    // Both of these begin with the movie folder's path as text; refusing them shows the check
    // works on normalised paths and whole path components, not on a string prefix.
    EXPECT_FALSE(policy_.allows(file("film/../dehors/photo.png"), Type::UrlString));
    EXPECT_FALSE(policy_.allows(file("film-voisin/photo.png"), Type::UrlString));
    // A file URL with a host part is refused even though its path looks like the movie folder, and
    // so is a relative URL with no scheme.
    EXPECT_FALSE(
        policy_.allows(QUrl(QStringLiteral("file://serveur/film/menu.qml")), Type::QmlFile));
    EXPECT_FALSE(policy_.allows(QUrl(QStringLiteral("photo.png")), Type::UrlString));
}

TEST_F(UrlPolicyTest, ALinkInTheMovieFolderIsJudgedByWhereItLeads) {
    // "film/raccourci" is a symbolic link to "dehors"; a file reached through it is refused, so
    // the policy follows links before judging.
    ASSERT_TRUE(QFile::link(dir_.filePath(QStringLiteral("dehors")),
                            dir_.filePath(QStringLiteral("film/raccourci"))));
    EXPECT_FALSE(policy_.allows(file("film/raccourci/photo.png"), Type::UrlString));
}

TEST_F(UrlPolicyTest, QtQuickModulesOnlyFromQtsOwnFolder) {
    EXPECT_TRUE(policy_.allows(qtModule("QtQuick/qmldir"), Type::QmldirFile));
    EXPECT_TRUE(policy_.allows(qtModule("QtQuick/Controls/Basic/qmldir"), Type::QmldirFile));
    EXPECT_TRUE(policy_.allows(qtModule("QtQuick.6.4/Controls/qmldir"), Type::QmldirFile));
    EXPECT_TRUE(policy_.allows(qtModule("QtQml/WorkerScript/qmldir"), Type::QmldirFile));
    EXPECT_TRUE(policy_.allows(qtModule("QtQuick/Controls/Basic/Button.qml"), Type::QmlFile));
    EXPECT_FALSE(policy_.allows(qtModule("QtQuick/LocalStorage/qmldir"), Type::QmldirFile));
    EXPECT_FALSE(policy_.allows(qtModule("Qt/labs/folderlistmodel/qmldir"), Type::QmldirFile));
    EXPECT_FALSE(policy_.allows(qtModule("QtWebSockets/qmldir"), Type::QmldirFile));
    EXPECT_FALSE(policy_.allows(qtModule("QtQuickExtra/qmldir"), Type::QmldirFile));
}

// qrc, data and image URLs pass as resources, while network and desktop schemes never do; a data
// URL allowed as a UrlString is refused as a QmlFile, so the type counts as much as the scheme.
TEST_F(UrlPolicyTest, OtherSchemes) {
    const struct {
        const char *url;
        Type type;
        bool allowed;
    } cases[] = {
        {"qrc:/qt-project.org/imports/QtQuick/Controls/Fusion/Button.qml", Type::QmlFile, true},
        {"qrc:/movie_host/Stage.qml", Type::QmlFile, true},
        {"data:image/png;base64,iVBORw0KGgo=", Type::UrlString, true},
        {"image://fournisseur/chat", Type::UrlString, true},
        {"http://127.0.0.1/x.png", Type::UrlString, false},
        {"https://example.com/", Type::UrlString, false},
        {"ftp://example.com/f", Type::UrlString, false},
        {"mailto:a@example.com", Type::UrlString, false},
        {"steam://run/1", Type::UrlString, false},
        {"http://127.0.0.1/Module/qmldir", Type::QmldirFile, false},
        {"http://127.0.0.1/Chose.qml", Type::QmlFile, false},
        {"data:text/plain,Item{}", Type::QmlFile, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(policy_.allows(QUrl(QString::fromLatin1(c.url)), c.type), c.allowed);
    }
}

TEST(RefusedUrl, IsAResourceThatDoesNotExistNamingTheRefusedUrl) {
    const QUrl refused =
        movie_host::refusedUrl(QUrl(QStringLiteral("http://127.0.0.1:8080/x/../y.png")));
    EXPECT_EQ(refused.scheme(), QStringLiteral("qrc"));
    EXPECT_EQ(refused.path(), QStringLiteral("/accès-refusé/http/127.0.0.1/y.png"));
    EXPECT_FALSE(QFile::exists(QStringLiteral(":") + refused.path()));
    // Leading ".." segments are dropped, so the result stays under /accès-refusé/ rather than
    // naming movie_host/Stage.qml at the resource root.
    EXPECT_EQ(
        movie_host::refusedUrl(QUrl(QStringLiteral("file:///../../movie_host/Stage.qml"))).path(),
        QStringLiteral("/accès-refusé/file/movie_host/Stage.qml"));
}

// A refused qmldir stays a local file in the same directory, but its name exceeds the 255-byte
// limit common file systems put on a name, so not even opening it for writing succeeds.
TEST(RefusedUrl, ARefusedQmldirStaysInItsDirectoryUnderANameNoFileCanHave) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QUrl refused = movie_host::refusedUrl(
        QUrl::fromLocalFile(dir.filePath(QStringLiteral("qmldir"))), Type::QmldirFile);
    ASSERT_TRUE(refused.isLocalFile());
    const QFileInfo info(refused.toLocalFile());
    EXPECT_EQ(info.path(), dir.path());
    EXPECT_GT(info.fileName().toUtf8().size(), 255);
    QFile file(refused.toLocalFile());
    EXPECT_FALSE(file.open(QIODevice::WriteOnly)); // not even we can make it
}

} // namespace
