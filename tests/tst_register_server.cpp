#include "register/mittenteregistro.h"
#include "register/registro.h"
#include "register/serverregistro.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <chrono>
#include <unistd.h>

using namespace vocario;
using namespace std::chrono_literals;

namespace {

const QString kBin = QStringLiteral("/usr/lib/postgresql/15/bin/");

// A PostgreSQL of the test's own, in a temporary folder, on a free local
// port. The server refuses to run as root, so as root it runs as postgres.
// Always stopped at the end, also when a check fails.
class ServerDiProva {
  public:
    ~ServerDiProva() { ferma(QStringLiteral("immediate")); }

    bool prepara() {
        QTcpServer libero;
        if (!cartella_.isValid() || !libero.listen(QHostAddress::LocalHost))
            return false;
        porta_ = libero.serverPort();
        libero.close();
        if (geteuid() == 0 && QProcess::execute("chown", {"postgres", cartella_.path()}) != 0)
            return false;
        return esegui("initdb", {"-D", dati(), "-A", "trust", "-U", "vocario", "--no-sync"});
    }
    bool avvia() {
        acceso_ = esegui("pg_ctl", {"-D", dati(), "-l", cartella_.filePath("log"), "-w", "-o",
                                    QStringLiteral("-p %1 -k %2 -c listen_addresses=127.0.0.1 "
                                                   "-c fsync=off")
                                        .arg(porta_)
                                        .arg(cartella_.path()),
                                    "start"});
        return acceso_;
    }
    bool ferma(const QString& modo = QStringLiteral("fast")) {
        if (!acceso_)
            return true;
        acceso_ = !esegui("pg_ctl", {"-D", dati(), "-m", modo, "-w", "stop"});
        return !acceso_;
    }
    QString indirizzo(const QString& utente, const QString& db = "registro") const {
        return QStringLiteral("postgresql://%1@127.0.0.1:%2/%3").arg(utente).arg(porta_).arg(db);
    }

  private:
    QString dati() const { return cartella_.filePath("data"); }
    bool esegui(const QString& programma, QStringList argomenti) {
        QProcess p;
        if (geteuid() == 0)
            p.start("runuser", QStringList{"-u", "postgres", "--", kBin + programma} + argomenti);
        else
            p.start(kBin + programma, argomenti);
        const bool ok =
            p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        if (!ok)
            qWarning() << programma << p.readAllStandardError() << p.readAllStandardOutput();
        return ok;
    }

    QTemporaryDir cartella_;
    int porta_ = 0;
    bool acceso_ = false;
};

// A connection to the test's server as `utente`, open or with its error.
struct Connessione {
    Connessione(const QString& indirizzo, const QString& nome) : nome_(nome) {
        db = ServerRegistro::apri(*ServerRegistro::leggi(indirizzo), nome, &errore);
    }
    ~Connessione() {
        db = {};
        QSqlDatabase::removeDatabase(nome_);
    }
    bool esegui(const QString& sql) {
        QSqlQuery q(db);
        const bool ok = q.exec(sql);
        errore = q.lastError().databaseText();
        return ok;
    }
    QStringList colonna(const QString& sql) {
        QStringList valori;
        QSqlQuery q(db);
        q.exec(sql);
        while (q.next())
            valori << q.value(0).toString();
        return valori;
    }
    QSqlDatabase db;
    QString errore;
    QString nome_;
};

Operazione risposta(qint64 alunno, int k) {
    return {.tipo = Operazione::Tipo::Risposta,
            .id = Operazione::nuovoId(),
            .quando = 1'700'000'000'000 + k,
            .alunno = alunno,
            .sessione = Operazione::nuovoId(),
            .esercizio = "abbina-contrari",
            .voce = QStringLiteral("voce %1").arg(k % 7),
            .elenco = "programma",
            .dato = QStringLiteral("dato %1").arg(k),
            .esatta = k % 3 == 0,
            .secondi = 1.5};
}

QString testo(const QByteArray& id) {
    return QUuid::fromRfc4122(id).toString(QUuid::WithoutBraces);
}

} // namespace

// The register on the school's server: the technician's set-up and the
// roles' rights, and the PC's answers that wait while the server is away
// and arrive, each once, when it is back.
class RegisterServerTest : public QObject {
    Q_OBJECT
    ServerDiProva server_;

  private slots:
    void initTestCase() {
        if (!QFile::exists(kBin + "initdb"))
            QSKIP("PostgreSQL 15 is not installed (scripts/install-deps.sh installs it)");
        QVERIFY(server_.prepara());
        QVERIFY(server_.avvia());
        Connessione owner(server_.indirizzo("vocario", "postgres"), "owner");
        QVERIFY2(owner.esegui("CREATE DATABASE registro"), qPrintable(owner.errore));
    }
    void cleanupTestCase() { QVERIFY(server_.ferma()); }

    void preparedTwiceThePupilsRoleAddsButNeitherReadsNorDeletes() {
        const QString owner = server_.indirizzo("vocario");
        for (int volta = 0; volta < 2; ++volta) {
            QProcess vocario;
            vocario.start(VOCARIO_BIN, {"--registro-prepara", owner});
            QVERIFY(vocario.waitForFinished(30000));
            QVERIFY2(vocario.exitCode() == 0, vocario.readAllStandardError().constData());
        }
        QProcess sbagliato;
        sbagliato.start(VOCARIO_BIN, {"--registro", "postgresql://pc:segreta@host/db"});
        QVERIFY(sbagliato.waitForFinished(30000));
        QCOMPARE(sbagliato.exitCode(), 2);
        QVERIFY(sbagliato.readAllStandardError().contains("pgpass"));

        Connessione o(owner, "o");
        QVERIFY(o.esegui("INSERT INTO classi (nome) VALUES ('3ª A')"));
        QVERIFY(o.esegui("INSERT INTO alunni (classe, nome) SELECT id, n FROM classi, "
                         "(VALUES ('Luca'), ('Giulia')) AS v(n)"));
        QCOMPARE(o.colonna("SELECT versione FROM vocario_schema"), QStringList{"2"});

        Connessione pc(server_.indirizzo("vocario_pc"), "pc");
        QVERIFY2(pc.db.isOpen(), qPrintable(pc.errore));
        const std::optional<QList<Classe>> classi = ServerRegistro::classi(pc.db);
        QVERIFY(classi && classi->size() == 1);
        QCOMPARE(classi->at(0).alunni.size(), 2);
        QString errore;
        QVERIFY2(risposta(classi->at(0).alunni[0].id, 1).scriviSulServer(pc.db, &errore),
                 qPrintable(errore));
        for (const char* vietato :
             {"SELECT * FROM risposte", "SELECT dato FROM risposte_con_voci",
              "DELETE FROM risposte", "DELETE FROM alunni", "UPDATE risposte SET esatta = true",
              "SELECT inizio FROM sessioni", "CREATE TABLE altro (x int)"}) {
            QVERIFY2(!pc.esegui(vietato), vietato);
            QVERIFY2(pc.errore.contains("permission denied"), qPrintable(pc.errore));
        }
        Connessione insegnante(server_.indirizzo("vocario_insegnante"), "insegnante");
        QCOMPARE(insegnante.colonna("SELECT count(*) FROM risposte"), QStringList{"1"});
        QVERIFY(insegnante.esegui("DELETE FROM risposte"));
        QCOMPARE(o.colonna("SELECT count(*) FROM risposte"), QStringList{"0"});
    }

    void answersGivenWhileTheServerIsAwayArriveOnceWhenItIsBack() {
        // The technician's system-wide file names the server; --registro
        // would name another for one run.
        QTemporaryDir cartella;
        QVERIFY(QDir(cartella.path()).mkpath("xdg/vocario"));
        QFile conf(cartella.filePath("xdg/vocario/vocario.conf"));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write("[registro]\nserver=" + server_.indirizzo("vocario_pc").toUtf8() + "\n");
        conf.close();
        qputenv("XDG_CONFIG_DIRS", cartella.filePath("xdg").toUtf8());
        QCOMPARE(ServerRegistro::impostato({}), server_.indirizzo("vocario_pc"));
        QCOMPARE(ServerRegistro::impostato("postgresql://x@y/z"), "postgresql://x@y/z");
        Registro registro(cartella.path(), ServerRegistro::impostato({}));
        QVERIFY(!registro.errore());
        MittenteRegistro* mittente = registro.mittente();
        QVERIFY(mittente);
        mittente->impostaAttese(50ms, 400ms);
        const QList<Classe> classi = registro.classiDelServer();
        QVERIFY(!classi.isEmpty() && classi[0].alunni.size() == 2);
        const qint64 luca = Registro::trovaIn(classi, "3ª a/luca")->id;
        const qint64 giulia = Registro::trovaIn(classi, "Giulia")->id;

        QStringList date;
        // The window's cost: the mean, as one preempted call on a busy
        // machine says nothing of the register (the benchmark measures it).
        auto rispondi = [&](int da, int a) {
            QElapsedTimer t;
            t.start();
            for (int k = da; k < a; ++k) {
                Operazione op = risposta(k % 2 ? luca : giulia, k);
                date << testo(op.id);
                registro.scrittore().accoda(std::move(op));
            }
            return t.nsecsElapsed() / (a - da);
        };
        rispondi(0, 30);
        QVERIFY(registro.scrittore().svuota(5s));
        QVERIFY(mittente->svuota(10s));

        // Away: the pupils' answers cost the window no more than before,
        // wait in the file, and the classes come from the last reading.
        QVERIFY(server_.ferma());
        QVERIFY(rispondi(30, 600) < 1'000'000);
        QVERIFY(registro.scrittore().svuota(5s));
        QVERIFY(!mittente->svuota(300ms));
        QCOMPARE(mittente->stato().inAttesa, 570);
        QVERIFY(!mittente->stato().motivo.isEmpty());
        QCOMPARE(registro.classiDelServer().size(), 1);

        // A batch the server took whose confirmation was lost: sent again.
        Operazione giaInviata = risposta(luca, 0);
        giaInviata.id = QUuid::fromString(date[0]).toRfc4122();
        registro.scrittore().accoda(giaInviata);
        QVERIFY(registro.scrittore().svuota(5s));

        QVERIFY(server_.avvia());
        QVERIFY(mittente->svuota(20s));
        QCOMPARE(mittente->stato().inAttesa, 0);
        Connessione o(server_.indirizzo("vocario"), "o2");
        QStringList arrivate = o.colonna("SELECT id FROM risposte");
        arrivate.sort();
        date.sort();
        QCOMPARE(arrivate, date);
        QSqlQuery file(registro.db());
        QVERIFY(file.exec("SELECT count(*) FROM in_uscita") && file.next());
        QCOMPARE(file.value(0).toInt(), 0);
    }

    // A lab: 25 PCs, each with its own file, writer and sender, answering at
    // once while the server goes away and comes back.
    void twentyFivePcsThroughARestartLoseAndDoubleNothing() {
        QTemporaryDir cartella;
        const QString indirizzo = server_.indirizzo("vocario_pc");
        const qsizetype prima = Connessione(server_.indirizzo("vocario"), "prima")
                                    .colonna("SELECT id FROM risposte")
                                    .size();
        std::vector<std::unique_ptr<Registro>> pc;
        for (int i = 0; i < 25; ++i) {
            pc.push_back(
                std::make_unique<Registro>(cartella.filePath(QString::number(i)), indirizzo));
            pc.back()->mittente()->impostaAttese(50ms, 300ms);
        }
        const QList<Classe> classi = pc[0]->classiDelServer();
        QVERIFY(!classi.isEmpty());
        QStringList date;
        auto giro = [&](int k) {
            for (int i = 0; i < 25; ++i) {
                Operazione op = risposta(classi[0].alunni[i % 2].id, k * 100 + i);
                date << testo(op.id);
                pc[size_t(i)]->scrittore().accoda(std::move(op));
            }
        };
        for (int k = 0; k < 20; ++k) {
            giro(k);
            if (k == 8)
                QVERIFY(server_.ferma());
            if (k == 14)
                QVERIFY(server_.avvia());
            QTest::qWait(20);
        }
        for (auto& r : pc) {
            QVERIFY(r->scrittore().svuota(5s));
            QVERIFY(r->mittente()->svuota(20s));
        }
        Connessione o(server_.indirizzo("vocario"), "o3");
        const QStringList tutte = o.colonna("SELECT id FROM risposte");
        QCOMPARE(tutte.size(), prima + date.size());
        const QSet<QString> arrivate(tutte.begin(), tutte.end());
        for (const QString& id : date)
            QVERIFY2(arrivate.contains(id), qPrintable(id));
    }
};

QTEST_MAIN(RegisterServerTest)
#include "tst_register_server.moc"
