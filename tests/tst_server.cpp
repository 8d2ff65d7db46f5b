#include "menu/ProjectFile.h"
#include "server/ServerPath.h"
#include "server/SftpTransport.h"
#include "server/TransferPlanner.h"
#include "server/TransferRecord.h"
#include "server/TransferRunner.h"
#include "support/SshServer.h"
#include "support/TestFiles.h"
#include "support/TransferTable.h"

#include <QJsonObject>
#include <QtTest>

namespace {

void put(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray fingerprintOf(const QString &publicKey)
{
    QProcess p;
    p.start(QStringLiteral("ssh-keygen"), {"-l", "-E", "sha256", "-f", publicKey});
    p.waitForFinished();
    return p.readAllStandardOutput().split(' ').value(1);
}

} // namespace

class TestServer : public QObject {
    Q_OBJECT

    SshServer m_server;
    QString m_problem;
    QTemporaryDir m_site;
    QProcess m_agent;
    QTemporaryDir m_outside;

    SftpTransport::Options keys(const QString &sshDir = {}) const
    {
        SftpTransport::Options o;
        o.sshDir = sshDir.isEmpty() ? m_server.sshDir() : sshDir;
        return o;
    }
    ServerAddress address() const
    {
        ServerAddress a;
        ServerAddress::parse(m_server.address(), &a, nullptr);
        return a;
    }
    TransferSides sides() const
    {
        return {m_site.path(), m_server.www(), m_outside.path(), address().text(), address().folder, [this] {
                    auto t = std::make_unique<SftpTransport>(address(), keys());
                    if (!t->open())
                        qFatal("%s", qPrintable(t->error()));
                    return t;
                }};
    }
    TransferPlan transfer(TransferPlan::Direction direction, const QStringList &paths, bool overwrite = false,
                          TransferReport *report = nullptr, const TransferRunner::Options &running = {})
    {
        return sides().transfer(direction, paths, overwrite, report, running);
    }
    void clear() { sides().clear(); }

private slots:
    void initTestCase()
    {
        if (!m_server.start(&m_problem))
            QSKIP(qPrintable(m_problem));
    }

    void serverNames_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<bool>("safe");
        QTest::newRow("page") << "blog/index.html" << true;
        QTest::newRow("dot dot") << "../etc/passwd" << false;
        QTest::newRow("inner dot dot") << "a/../../b" << false;
        QTest::newRow("absolute") << "/etc/passwd" << false;
        QTest::newRow("backslash") << "a\\..\\b" << false;
        QTest::newRow("too long") << QString(250, u'x') << false;
    }
    void serverNames()
    {
        QFETCH(QString, relative);
        QFETCH(bool, safe);
        QCOMPARE(ServerPath::isSafeRelative(relative), safe);
        QCOMPARE(ServerPath::under("/www", relative).isEmpty(), !safe);
    }

    void transfers_data()
    {
        QTest::addColumn<QJsonArray>("row");
        for (const QJsonArray &r : testfiles::tableRows("server-transfers.json"))
            QTest::newRow(qPrintable(r[0].toString())) << r;
    }
    // Each row: see TransferSides::runRow.
    void transfers()
    {
        QFETCH(QJsonArray, row);
        sides().runRow(row);
    }

    void hostKeys_data()
    {
        QTest::addColumn<QString>("known");
        QTest::addColumn<QString>("accept");
        QTest::addColumn<QString>("refusal");
        const QString fp = fingerprintOf(m_server.hostKeyFile() + ".pub");
        QTemporaryDir other;
        QProcess::execute("ssh-keygen", {"-q", "-t", "ed25519", "-N", "", "-f", other.filePath("k")});
        const QString otherLine = QStringLiteral("[127.0.0.1]:%1 ").arg(m_server.port())
                                  + testfiles::readAll(other.filePath("k.pub")).trimmed();
        QTest::newRow("known") << m_server.hostLine() << ""
                               << "";
        QTest::newRow("unknown: refused") << ""
                                          << ""
                                          << "is not known; its fingerprint is " + fp;
        QTest::newRow("unknown: accepted by its fingerprint") << "" << fp << "";
        QTest::newRow("unknown: another fingerprint") << ""
                                                      << "SHA256:AAAA"
                                                      << "is not the one given";
        QTest::newRow("changed: refused even when named") << otherLine << fp << "This may be an attack";
    }
    void hostKeys()
    {
        QFETCH(QString, known);
        QFETCH(QString, accept);
        QFETCH(QString, refusal);
        QTemporaryDir ssh;
        QFile::copy(m_server.sshDir() + "/id_ed25519", ssh.filePath("id_ed25519"));
        put(ssh.filePath("known_hosts"), known.toLatin1() + '\n');
        SftpTransport::Options o = keys(ssh.path());
        o.acceptHostKey = accept;
        SftpTransport t(address(), o);
        QCOMPARE(t.open(), refusal.isEmpty());
        QCOMPARE(t.hostKeyRefused(), !refusal.isEmpty());
        QVERIFY2(t.error().contains(refusal), qPrintable(t.error()));
    }

    // The server killed in the middle of an upload: every server file is
    // whole (old or new), and the next upload sends only what is left.
    void serverStoppedMidUpload()
    {
        clear();
        QStringList paths;
        for (int i = 0; i < 30; ++i) {
            paths << QStringLiteral("f%1/p%2.html").arg(i % 3).arg(i);
            put(m_site.filePath(paths.last()), QByteArray(20000, 'a'));
        }
        transfer(TransferPlan::Upload, paths);
        for (const QString &p : paths)
            put(m_site.filePath(p), QByteArray(21000, 'b'));
        TransferReport report;
        TransferRunner::Options o;
        o.progress = [this](qsizetype files, qint64) {
            if (files == 10)
                m_server.kill();
        };
        transfer(TransferPlan::Upload, paths, false, &report, o);
        QCOMPARE(report.filesMoved, 10);
        QVERIFY(!report.error.isEmpty());
        for (const QString &p : paths) {
            const QByteArray bytes = testfiles::readAll(m_server.www() + '/' + p);
            QVERIFY2(bytes == QByteArray(20000, 'a') || bytes == QByteArray(21000, 'b'), qPrintable(p));
        }
        QVERIFY(m_server.start(&m_problem));
        const TransferPlan again = transfer(TransferPlan::Upload, paths, false, &report);
        QCOMPARE(again.count(TransferItem::UpToDate), 10);
        QCOMPARE(report.filesMoved, 20);
        QVERIFY(!report.failed());
        for (const QString &p : paths)
            QCOMPARE(testfiles::readAll(m_server.www() + '/' + p), QByteArray(21000, 'b'));
    }

    // The command line, with the user key from a private agent.
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        const QString fp = fingerprintOf(m_server.hostKeyFile() + ".pub");
        const QString server = m_server.address();
        QTest::newRow("no server") << QStringList{} << 2 << "names no server";
        QTest::newRow("a password in the address")
            << QStringList{"--server", "sftp://ann:secret@127.0.0.1/www"} << 2 << "holds a password";
        QTest::newRow("ftp") << QStringList{"--server", "ftp://127.0.0.1/www"} << 2 << "not supported";
        QTest::newRow("unknown host")
            << QStringList{"--server", server} << 1 << "give --accept-host-key " + fp;
        QTest::newRow("accepted host, dry run")
            << QStringList{"--server", server, "--accept-host-key", fp, "--dry-run"} << 0 << "will upload";
        QTest::newRow("accepted host") << QStringList{"--server", server, "--accept-host-key", fp} << 0
                                       << "Files uploaded: 1 (2 bytes).";
    }
    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);
        if (!m_agent.isOpen()) {
            clear();
            put(m_site.filePath("a.html"), "A1");
            QString error;
            QVERIFY(ProjectFile::save(m_site.filePath("p.qnv"), testfiles::sampleProject(), &error));
            m_agent.start("ssh-agent", {"-D", "-a", m_site.filePath("agent")});
            QTRY_VERIFY(QFile::exists(m_site.filePath("agent")));
            qputenv("SSH_AUTH_SOCK", m_site.filePath("agent").toLocal8Bit());
            QCOMPARE(QProcess::execute("ssh-add", {"-q", m_server.sshDir() + "/id_ed25519"}), 0);
        }
        const testfiles::Run run =
            testfiles::runQuillnav(QStringList{"--upload", m_site.filePath("p.qnv"), "--site", m_site.path()}
                                   + arguments + QStringList{m_site.filePath("a.html")});
        QCOMPARE(run.exitCode, status);
        QVERIFY2(run.err.contains(message) || run.out.contains(message.toUtf8()), qPrintable(run.err));
    }
    void cleanupTestCase()
    {
        m_agent.kill();
        m_agent.waitForFinished();
    }

    // A server that stops answering: the call returns after its bound,
    // naming the server, the action and the folder.
    void stalledServer()
    {
        SftpTransport::Options o = keys();
        o.stallSeconds = 2;
        SftpTransport t(address(), o);
        QVERIFY2(t.open(), qPrintable(t.error()));
        m_server.pause(true);
        QList<ServerEntry> entries;
        bool missing = false;
        const bool listed = t.list(m_server.www(), &entries, &missing);
        m_server.pause(false);
        QVERIFY(!listed);
        QVERIFY(!t.connected());
        QVERIFY2(t.error().contains("listing the folder \"" + m_server.www()
                                    + "\" failed: the server did not "
                                      "answer for 2 seconds"),
                 qPrintable(t.error()));
    }

    void serverFieldRoundTrip()
    {
        MenuProject p = testfiles::sampleProject();
        p.server = "sftp://ann@example.org:2222/var/www";
        QString error;
        QVERIFY(ProjectFile::save(m_site.filePath("p.qnv"), p, &error));
        MenuProject loaded;
        QVERIFY2(ProjectFile::load(m_site.filePath("p.qnv"), &loaded, &error), qPrintable(error));
        QCOMPARE(loaded.server, p.server);
    }
};

QTEST_GUILESS_MAIN(TestServer)
#include "tst_server.moc"
