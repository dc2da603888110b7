#include "app/moduloinsegnante.h"
#include "app/registrosurichiesta.h"
#include "core/appstate.h"
#include "register/importaclassi.h"
#include "register/mittenteregistro.h"
#include "register/modificaalunni.h"
#include "register/registro.h"
#include "register/rispostealunno.h"
#include "register/serverregistro.h"
#include "registerfile/pianoripasso.h"
#include "registerfile/schemaregistro.h"
#include "registerview/interrogazioni.h"
#include "registerview/registroprogramma.h"
#include "registerview/vistaregistro.h"
#include "review/registrazioneripasso.h"
#include "serverdiprova.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QUuid>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <functional>
#include <mutex>
#include <thread>
#include <unistd.h>

using namespace vocario;
using vocario::testing::ServerDiProva;
using namespace std::chrono_literals;

namespace {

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
            .quando = QDateTime::currentMSecsSinceEpoch() - 3'600'000 + k,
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

// How many of `ids` the server has.
QString quanteDi(Connessione& c, const QStringList& ids) {
    return c
        .colonna(QStringLiteral("SELECT count(*) FROM risposte WHERE id::text IN ('%1')")
                     .arg(ids.join("', '")))
        .value(0);
}

// A server's process stopped, as on a machine too loaded to answer: it
// takes the bytes sent to it and answers nothing. It runs again when this
// ends, or after `limite` should the test be held up.
class ProcessoFermo {
  public:
    ProcessoFermo(qint64 pid, std::chrono::seconds limite)
        : riprende_([pid, limite](std::stop_token fine) {
              std::mutex m;
              std::unique_lock lock(m);
              std::condition_variable_any().wait_for(lock, fine, limite, [] { return false; });
              ::kill(pid_t(pid), SIGCONT);
          }) {
        fermato_ = ::kill(pid_t(pid), SIGSTOP) == 0;
    }
    bool fermato() const { return fermato_; }

  private:
    std::jthread riprende_;
    bool fermato_ = false;
};

QWidget* chiGiocaAperta() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "ChiGioca" && w->isVisible())
            return w;
    return nullptr;
}

// The teacher's module as this test carries it: the register the program's
// lazy register made last.
RegistroProgramma* ultimoProgramma = nullptr;
const ModuloInsegnante::Voci kModulo{
    .creaRegistro = [](const QString& alunno, const QString& server) -> RegistroClasse* {
        return ultimoProgramma = new RegistroProgramma(alunno, server);
    }};

} // namespace

// The register on the school's server: the technician's set-up and the
// roles' rights, and the PC's answers that wait while the server is away
// and arrive, each once, when it is back.
class RegisterServerTest : public QObject {
    Q_OBJECT
    ServerDiProva server_;

  private slots:
    void initTestCase() {
        if (!QFile::exists(ServerDiProva::bin() + "initdb"))
            QSKIP("PostgreSQL 15 is not installed (scripts/install-deps.sh installs it)");
        QVERIFY(server_.prepara());
        QVERIFY(server_.avvia());
        Connessione owner(server_.indirizzo("vocario", "postgres"), "owner");
        QVERIFY2(owner.esegui("CREATE DATABASE registro"), qPrintable(owner.errore));
        ModuloInsegnante::impostaVoci(&kModulo);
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

        // libpq's own parameters pass; a password, or anything else, is
        // refused with its reason.
        QCOMPARE(ServerRegistro::leggi("postgres://pc@host:6000/db?sslmode=verify-full&"
                                       "sslrootcert=/etc/vocario/ca.crt")
                     ->parametri,
                 QStringList({"sslmode=verify-full", "sslrootcert=/etc/vocario/ca.crt"}));
        QVERIFY(ServerRegistro::leggi("postgresql:///?service=scuola"));
        const std::pair<const char*, const char*> indirizziSbagliati[] = {
            {"postgresql://pc:pw@host/db", "password"},
            {"postgresql://pc@host/db?password=pw", "parametro"},
            {"postgresql://pc@host/db?options=-c%20x", "parametro"},
            {"postgresql://pc@host/db?sslmode=sometimes", "sslmode"},
            {"postgresql://pc@host/db?sslrootcert=a%20b", "spazi"},
            {"postgresql://pc@host/", "database"},
            {"postgresql://pc@/db", "server"},
            {"mysql://pc@host/db", "postgresql://"}};
        for (const auto& [indirizzo, perche] : indirizziSbagliati) {
            QString motivo;
            QVERIFY2(!ServerRegistro::leggi(indirizzo, &motivo) && motivo.contains(perche),
                     indirizzo);
        }

        Connessione o(owner, "o");
        QVERIFY(o.esegui("INSERT INTO classi (nome) VALUES ('3ª A')"));
        QVERIFY(o.esegui("INSERT INTO alunni (classe, nome) SELECT id, n FROM classi, "
                         "(VALUES ('Luca'), ('Giulia')) AS v(n)"));
        QCOMPARE(o.colonna("SELECT versione FROM vocario_schema"),
                 QStringList{QString::number(
                     SchemaRegistro::versioneAttuale(SchemaRegistro::Motore::Server))});

        // A server left at an older version by an earlier program is
        // brought up to date by --registro-prepara, its rows kept; an item
        // an updated PC sent under its new name meets the old one.
        QVERIFY(o.esegui("CREATE DATABASE vecchio"));
        {
            Connessione v(server_.indirizzo("vocario", "vecchio"), "v");
            QVERIFY(!SchemaRegistro::aggiorna(v.db, 2));
            for (const char* sql :
                 {"INSERT INTO classi (id, nome) VALUES (1, '1ª')",
                  "INSERT INTO alunni (id, classe, nome) VALUES (1, 1, 'Ivo')",
                  "INSERT INTO voci (id, esercizio, testo, elenco) VALUES "
                  "(1, 'modi-di-dire', 'in gamba / bravo', 'programma'), "
                  "(2, 'parola-corretta', 'in gamba / bravo', 'programma'), "
                  "(3, 'parola-che-comprende', 'frutta / mela', 'programma')",
                  "INSERT INTO risposte VALUES (gen_random_uuid(), 1, 1, NULL, 1, 'a', true, 1), "
                  "(gen_random_uuid(), 2, 1, NULL, 2, 'b', false, 1), "
                  "(gen_random_uuid(), 3, 1, NULL, 3, 'c', true, 1)"})
                QVERIFY2(v.esegui(sql), qPrintable(v.errore));
        }
        QProcess vecchio;
        vecchio.start(VOCARIO_BIN, {"--registro-prepara", server_.indirizzo("vocario", "vecchio")});
        QVERIFY(vecchio.waitForFinished(30000) && vecchio.exitCode() == 0);
        {
            Connessione v(server_.indirizzo("vocario", "vecchio"), "v");
            QCOMPARE(SchemaRegistro::versione(v.db),
                     SchemaRegistro::versioneAttuale(SchemaRegistro::Motore::Server));
            QCOMPARE(v.colonna("SELECT nome FROM classi"), QStringList{"1ª"});
            QCOMPARE(v.colonna("SELECT esercizio || ' ' || dato FROM risposte_con_voci ORDER BY "
                               "quando"),
                     QStringList({"parola-corretta a", "parola-corretta b",
                                  "parola-che-comprende-le-altre c"}));
            QCOMPARE(v.colonna("SELECT count(*) FROM voci"), QStringList{"2"});
        }

        Connessione pc(server_.indirizzo("registro_pc"), "pc");
        QVERIFY2(pc.db.isOpen(), qPrintable(pc.errore));
        const std::optional<QList<Classe>> classi = ServerRegistro::classi(pc.db);
        QVERIFY(classi && classi->size() == 1);
        QCOMPARE(classi->at(0).alunni.size(), 2);
        // The PC's rows go through the server's functions, stamped with
        // the PC; one refused is told and holds nothing back.
        const QString idPc = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const QString altroPc = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const qint64 luca = classi->at(0).alunni[0].id;
        auto scrivi = [&](Operazione op, const QString& chi = {}) {
            QString errore, rifiuto;
            const bool ok =
                op.scriviSulServer(pc.db, chi.isEmpty() ? idPc : chi, &errore, &rifiuto);
            return ok ? rifiuto : QStringLiteral("errore: ") + errore;
        };
        Operazione sessione{.tipo = Operazione::Tipo::InizioSessione,
                            .id = Operazione::nuovoId(),
                            .quando = QDateTime::currentMSecsSinceEpoch(),
                            .alunno = luca};
        QCOMPARE(scrivi(sessione), QString());
        Operazione presa = risposta(luca, 1);
        presa.sessione = sessione.id;
        QCOMPARE(scrivi(presa), QString());
        const qint64 fra2Giorni = QDateTime::currentMSecsSinceEpoch() + 2 * 86'400'000;
        struct Rifiuto {
            const char* caso;
            std::function<void(Operazione&)> cambia;
            const char* motivo;
        };
        const QList<Rifiuto> rifiuti = {
            {"future", [&](Operazione& o) { o.quando = fra2Giorni; }, "ora"},
            {"ancient", [](Operazione& o) { o.quando = 1; }, "ora"},
            {"negative seconds", [](Operazione& o) { o.secondi = -1; }, "secondi"},
            {"NaN seconds", [](Operazione& o) { o.secondi = qQNaN(); }, "secondi"},
            {"exercise", [](Operazione& o) { o.esercizio = "inventato"; }, "esercizio"},
            {"list", [](Operazione& o) { o.elenco = "altro"; }, "elenco"},
            {"long text", [](Operazione& o) { o.voce = QString(3000, u'x'); }, "testo"},
            {"another PC's session", [&](Operazione& o) { o.sessione = sessione.id; }, "sessione"},
        };
        for (const Rifiuto& r : rifiuti) {
            Operazione op = risposta(luca, 2);
            r.cambia(op);
            QVERIFY2(scrivi(op, altroPc).contains(QLatin1String(r.motivo)), r.caso);
        }
        // A pupil's schedule is refused whole when any item is not one an
        // honest PC sends.
        const VoceRipasso voce{"abbina-contrari", "alto / basso", {.ultimaRisposta = 1}};
        for (const auto& [voci, motivo] :
             {std::pair{PianoRipasso::inJson({voce, {.esercizio = "inventato", .voce = "x"}}),
                        "fuori misura"},
              std::pair{PianoRipasso::inJson({voce, voce}), "doppie"},
              std::pair{QByteArray(R"([{"e": "abbina-contrari", "u": []}])"), "illeggibile"}})
            QVERIFY2(scrivi({.tipo = Operazione::Tipo::Ripasso, .alunno = luca, .dato = voci})
                         .contains(QLatin1String(motivo)),
                     motivo);
        Operazione fine{.tipo = Operazione::Tipo::FineSessione,
                        .id = sessione.id,
                        .quando = QDateTime::currentMSecsSinceEpoch()};
        QCOMPARE(scrivi(fine, altroPc), QString()); // taken, but not another PC's session
        QCOMPARE(o.colonna("SELECT count(*) FROM sessioni WHERE fine IS NOT NULL"),
                 QStringList{"0"});
        QCOMPARE(scrivi(fine), QString());
        QCOMPARE(o.colonna("SELECT count(*) FROM sessioni WHERE fine IS NOT NULL"),
                 QStringList{"1"});
        QCOMPARE(o.colonna("SELECT pc::text || ' ' || (abs(arrivo - extract(epoch FROM now()) * "
                           "1000) < 60000)::text FROM risposte"),
                 QStringList{idPc + " true"});

        // Nothing but the functions: each statement refused.
        for (const char* vietato :
             {"SELECT * FROM risposte", "SELECT dato FROM risposte_con_voci",
              "SELECT nome FROM alunni", "SELECT * FROM classi", "SELECT * FROM attese",
              "INSERT INTO classi (nome) VALUES ('x')",
              "INSERT INTO voci (esercizio, testo, elenco) VALUES ('vocario', 'x', 'programma')",
              "UPDATE attese SET in_attesa = 0", "DELETE FROM risposte", "DELETE FROM alunni",
              "UPDATE risposte SET esatta = true", "SELECT inizio FROM sessioni",
              "SELECT vocario_ora_ammessa(0)", "CREATE TABLE altro (x int)",
              "SELECT * FROM ripassi", "DELETE FROM ripassi",
              "CREATE FUNCTION f() RETURNS int LANGUAGE sql AS 'SELECT 1'"}) {
            QVERIFY2(!pc.esegui(vietato), vietato);
            QVERIFY2(pc.errore.contains("permission denied"), qPrintable(pc.errore));
        }
        QCOMPARE(pc.colonna("SHOW statement_timeout"), QStringList{"5s"});
        // Another database's roles, on the same server, do not connect here;
        // nor this one's there.
        for (const auto& [utente, database] :
             {std::pair{"vecchio_pc", "registro"}, std::pair{"registro_pc", "vecchio"},
              std::pair{"registro_insegnante", "vecchio"}}) {
            Connessione estraneo(server_.indirizzo(utente, database), "estraneo");
            QVERIFY2(!estraneo.db.isOpen() && estraneo.errore.contains("permission denied"),
                     qPrintable(utente + QStringLiteral(" → ") + database));
        }
        Connessione insegnante(server_.indirizzo("registro_insegnante"), "insegnante");
        QCOMPARE(insegnante.colonna("SELECT count(*) FROM risposte"), QStringList{"1"});
        QCOMPARE(insegnante.colonna("SHOW lock_timeout"), QStringList{"10s"});
        QVERIFY(insegnante.esegui("DELETE FROM risposte"));
        QCOMPARE(o.colonna("SELECT count(*) FROM risposte"), QStringList{"0"});
    }

    // The README's school section followed as it stands, on a server that
    // asks every login for its password: the technician's, the PCs' and
    // the teacher's each where the README puts it, then the PCs' in a
    // service file that only a group reads.
    void theReadmesSchoolSectionOnAServerWithPasswords() {
        ServerDiProva scuola;
        QVERIFY(scuola.prepara("superutente"));
        QTemporaryDir cartella;
        // A small authority of the technician's own signs the server's
        // certificate; another one's certificate proves nothing here.
        auto openssl = [&](const QStringList& argomenti) {
            QProcess p;
            p.setWorkingDirectory(cartella.path());
            p.start("openssl", argomenti);
            return p.waitForFinished(30000) && p.exitCode() == 0;
        };
        QFile san(cartella.filePath("san"));
        QVERIFY(san.open(QIODevice::WriteOnly) && san.write("subjectAltName=IP:127.0.0.1\n") > 0);
        san.close();
        for (const QString& ca : {QStringLiteral("ca"), QStringLiteral("altra")})
            QVERIFY(openssl({"req", "-new", "-x509", "-days", "2", "-nodes", "-subj", "/CN=" + ca,
                             "-keyout", ca + ".key", "-out", ca + ".crt"}));
        QVERIFY(openssl({"req", "-new", "-nodes", "-subj", "/CN=127.0.0.1", "-keyout", "server.key",
                         "-out", "server.csr"}));
        QVERIFY(
            openssl({"x509", "-req", "-in", "server.csr", "-CA", "ca.crt", "-CAkey", "ca.key",
                     "-CAcreateserial", "-days", "2", "-extfile", "san", "-out", "server.crt"}));
        // Where the server, which runs as postgres, reads them.
        const QString suo = QFileInfo(scuola.log()).absolutePath() + "/";
        for (const char* file : {"server.crt", "server.key"}) {
            QVERIFY(QFile::copy(cartella.filePath(file), suo + file));
            if (geteuid() == 0)
                QCOMPARE(QProcess::execute("chown", {"postgres", suo + file}), 0);
        }
        QVERIFY(scuola.avvia({"ssl=on", "ssl_cert_file=" + suo + "server.crt",
                              "ssl_key_file=" + suo + "server.key"}));
        const QString porta = QString::number(scuola.porta());
        auto psql = [&](const QString& sql) {
            QProcess p;
            QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
            ambiente.insert("PGPASSWORD", "superutente");
            p.setProcessEnvironment(ambiente);
            p.start("psql", {"-h", "127.0.0.1", "-p", porta, "-U", "vocario", "-d", "postgres",
                             "-v", "ON_ERROR_STOP=1", "-c", sql});
            return p.waitForFinished(30000) && p.exitCode() == 0;
        };
        // Each user's home, with the ~/.pgpass line the README gives it.
        auto casa = [&](const QString& chi, const QString& riga) {
            QDir(cartella.path()).mkpath(chi);
            QFile pgpass(cartella.filePath(chi + "/.pgpass"));
            if (!riga.isEmpty() && pgpass.open(QIODevice::WriteOnly)) {
                pgpass.write(riga.arg("127.0.0.1:" + porta).toUtf8() + '\n');
                pgpass.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
            }
            qputenv("HOME", cartella.filePath(chi).toUtf8());
            return cartella.filePath(chi);
        };
        const QByteArray casaDelTest = qgetenv("HOME");
        QVERIFY(psql("CREATE ROLE tecnico LOGIN CREATEROLE PASSWORD 'del-tecnico'"));
        QVERIFY(psql("CREATE DATABASE vocario OWNER tecnico"));
        const QString tecnico = "postgresql://tecnico@127.0.0.1:" + porta + "/vocario";
        for (const QString& riga : {QString(), QStringLiteral("%1:vocario:tecnico:del-tecnico")}) {
            QProcess prepara;
            QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
            ambiente.insert("HOME", casa("tecnico", riga));
            prepara.setProcessEnvironment(ambiente);
            prepara.start(VOCARIO_BIN, {"--registro-prepara", tecnico});
            QVERIFY(prepara.waitForFinished(30000));
            // Without the line, the message says where it goes.
            QCOMPARE(prepara.exitCode(), riga.isEmpty() ? 1 : 0);
            QVERIFY(riga.isEmpty() ? prepara.readAllStandardError().contains("~/.pgpass")
                                   : prepara.readAllStandardOutput().contains("vocario_pc"));
        }
        QVERIFY(psql("ALTER ROLE vocario_pc PASSWORD 'dei-pc'"));
        QVERIFY(psql("ALTER ROLE vocario_insegnante PASSWORD 'dell-insegnante'"));

        const QString server = "postgresql://vocario_pc@127.0.0.1:" + porta + "/vocario";
        casa("insegnante", "%1:vocario:vocario_insegnante:dell-insegnante");
        Registro insegnante(cartella.filePath("insegnante/registro"), server);
        QFile elenco(cartella.filePath("classi.txt"));
        QVERIFY(elenco.open(QIODevice::WriteOnly) && elenco.write("3ª A, Marta\n") > 0);
        elenco.close();
        QVERIFY(importaClassi(insegnante, elenco.fileName()).ok);

        // A PC with its user's line, one whose line is wrong, and one that
        // reads the group's service file.
        QDir(cartella.path()).mkpath("sistema");
        QFile servizi(cartella.filePath("sistema/pg_service.conf"));
        QVERIFY(servizi.open(QIODevice::WriteOnly));
        servizi.write(QStringLiteral("[scuola]\nhost=127.0.0.1\nport=%1\ndbname=vocario\n"
                                     "user=vocario_pc\npassword=dei-pc\n")
                          .arg(porta)
                          .toUtf8());
        servizi.close();
        servizi.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        qputenv("PGSYSCONFDIR", cartella.filePath("sistema").toUtf8());
        struct Pc {
            const char* chi;
            const char* riga;
            QString indirizzo;
            const char* motivo;
        };
        for (const Pc& pc :
             {Pc{"pc1", "%1:vocario:vocario_pc:dei-pc", server, nullptr},
              Pc{"pc2", "%1:vocario:vocario_pc:sbagliata", server, "non accetta"},
              Pc{"pc3", "", "postgresql:///?service=scuola", nullptr},
              Pc{"pc4", "%1:vocario:vocario_pc:dei-pc",
                 server + "?sslmode=verify-full&sslrootcert=" + cartella.filePath("ca.crt"),
                 nullptr},
              Pc{"pc5", "%1:vocario:vocario_pc:dei-pc",
                 server + "?sslmode=verify-full&sslrootcert=" + cartella.filePath("altra.crt"),
                 "certificato"}}) {
            Registro registro(casa(pc.chi, QLatin1String(pc.riga)) + "/registro", pc.indirizzo);
            QVERIFY2(!registro.errore(), qPrintable(registro.errore().value_or("")));
            registro.mittente()->impostaAttese(50ms, 400ms);
            const bool consegnate = registro.mittente()->svuota(10s);
            if (pc.motivo) {
                QVERIFY(!consegnate);
                QVERIFY2(registro.mittente()->stato().motivo.contains(pc.motivo),
                         qPrintable(registro.mittente()->stato().motivo));
                continue;
            }
            QVERIFY2(consegnate, qPrintable(registro.mittente()->stato().motivo));
            const QList<Classe> classi = registro.classiPerChiGioca();
            QCOMPARE(classi.size(), 1);
            registro.scrittore().accoda(risposta(classi[0].alunni.at(0).id, 1));
            QVERIFY(registro.scrittore().svuota(5s) && registro.mittente()->svuota(10s));
        }
        qunsetenv("PGSYSCONFDIR");
        casa("insegnante", {});
        const QList<Classe> classi = insegnante.classi();
        QCOMPARE(classi.size(), 1);
        QList<QStringList> righe =
            Interrogazioni::tutteLeRisposte(insegnante.dbVista(), classi[0].id);
        qputenv("HOME", casaDelTest);
        QVERIFY2(insegnante.erroreServer().isEmpty(), qPrintable(insegnante.erroreServer()));
        QCOMPARE(righe.size(), 4);
        QVERIFY(righe[1].last() != righe[2].last() && righe[2].last() != righe[3].last());
    }

    void answersGivenWhileTheServerIsAwayArriveOnceWhenItIsBack() {
        // The technician's system-wide file names the server; --registro
        // would name another for one run.
        QTemporaryDir cartella;
        QVERIFY(QDir(cartella.path()).mkpath("xdg/vocario"));
        QFile conf(cartella.filePath("xdg/vocario/vocario.conf"));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        // The PC's name for the teacher's view, a comma in it.
        conf.write("[registro]\nserver=" + server_.indirizzo("registro_pc").toUtf8() +
                   "\npc=Aula 2, PC 5\n");
        conf.close();
        qputenv("XDG_CONFIG_DIRS", cartella.filePath("xdg").toUtf8());
        QCOMPARE(ServerRegistro::impostato({}), server_.indirizzo("registro_pc"));
        QCOMPARE(ServerRegistro::impostato("postgresql://x@y/z"), "postgresql://x@y/z");
        Registro registro(cartella.path(), ServerRegistro::impostato({}));
        QVERIFY(!registro.errore());
        MittenteRegistro* mittente = registro.mittente();
        QVERIFY(mittente);
        mittente->impostaAttese(50ms, 400ms);
        QVERIFY(mittente->svuota(10s));
        Connessione proprietario(server_.indirizzo("vocario"), "proprietario");
        QVERIFY(proprietario.colonna("SELECT nome FROM attese").contains("Aula 2, PC 5"));
        const QList<Classe> classi = registro.classiPerChiGioca();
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
        QCOMPARE(registro.classiPerChiGioca().size(), 1);

        // A lab's PC at its first run meanwhile: the program's lazy register
        // opens it, with its sender, while the start screen shows; "Avvio"
        // asks "Chi gioca?" all the same, with "Ospite" and a line saying the
        // classes are on their way.
        AppState lab;
        lab.cartellaRegistro = cartella.filePath("lab");
        RegistroSuRichiesta laboratorio({}, {});
        laboratorio.prepara(lab);
        QVERIFY(QFile::exists(lab.cartellaRegistro + "/registro.sqlite"));
        QVERIFY(ultimoProgramma && ultimoProgramma->registro(lab).mittente());
        Registro& pcLab = ultimoProgramma->registro(lab);
        QVERIFY(pcLab.attendeClassi());
        pcLab.mittente()->impostaAttese(50ms, 400ms);
        auto* avvio = new QWidget;
        avvio->setAttribute(Qt::WA_DeleteOnClose);
        avvio->show();
        QVERIFY(laboratorio.chiGioca(lab, avvio));
        QWidget* chi = chiGiocaAperta();
        QVERIFY(chi);
        const auto chiusa = qScopeGuard([chi] { chi->close(); });
        QVERIFY(chi->findChild<QLabel*>("Attesa")->isVisible());
        QCOMPARE(chi->findChild<QLabel*>("Attesa")->text(),
                 "Sto leggendo le classi dal server della scuola…");
        QCOMPARE(chi->focusWidget(), chi->findChild<QPushButton*>("Ospite"));
        QVERIFY(!chi->findChild<QPushButton*>("Alunno(0)"));
        // With the server away it soon says why, rather than waiting for ever.
        QTRY_VERIFY_WITH_TIMEOUT(chi->findChild<QLabel*>("Attesa")->text().contains(
                                     "Il server della scuola non dà ancora le classi: "),
                                 5000);

        // A batch the server took whose confirmation was lost: sent again.
        Operazione giaInviata = risposta(luca, 0);
        giaInviata.id = QUuid::fromString(date[0]).toRfc4122();
        registro.scrittore().accoda(giaInviata);
        QVERIFY(registro.scrittore().svuota(5s));

        QVERIFY(server_.avvia());
        // The lab's question fills in by itself, the keyboard left on "Ospite".
        QTRY_VERIFY_WITH_TIMEOUT(chi->findChild<QPushButton*>("Alunno(1)"), 10000);
        QCOMPARE(chi->findChild<QPushButton*>("Alunno(0)")->text(), "Giulia");
        QVERIFY(chi->findChild<QLabel*>("Attesa")->isHidden());
        QCOMPARE(chi->focusWidget(), chi->findChild<QPushButton*>("Ospite"));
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
        file.finish(); // its snapshot of the file would hide the sender's later writes

        // The teacher renames Luca and moves Giulia into a new class, on the
        // server: the same ids, every answer kept.
        QPointer<QPushButton> tastoLuca = chi->findChild<QPushButton*>("Alunno(1)");
        tastoLuca->setFocus();
        const QString perAlunno = "SELECT alunno || ' ' || count(*) FROM risposte GROUP BY alunno "
                                  "ORDER BY alunno";
        const QStringList risposteDi = o.colonna(perAlunno);
        Registro insegnante(cartella.filePath("insegnante"), ServerRegistro::impostato({}));
        const qint64 seconda = insegnante.aggiungiClasse("2ª A");
        QVERIFY(seconda > 0);
        QCOMPARE(ModificaAlunni::rinominaAlunno(insegnante, luca, "Luca  Leone"), std::nullopt);
        QCOMPARE(ModificaAlunni::spostaAlunno(insegnante, giulia, seconda), std::nullopt);
        QCOMPARE(o.colonna(QStringLiteral("SELECT a.nome || '/' || c.nome FROM alunni a JOIN "
                                          "classi c ON c.id = a.classe WHERE a.id IN (%1, %2) "
                                          "ORDER BY a.id = %1")
                               .arg(luca)
                               .arg(giulia)),
                 QStringList({"Giulia/2ª A", "Luca Leone/3ª A"}));
        QCOMPARE(o.colonna(perAlunno), risposteDi);
        // Another PC has them at its sender's next reading; the lab's "Chi
        // gioca?" on screen follows, still on 3ª A, the keyboard still on Luca.
        QVERIFY(mittente->svuota(10s));
        QCOMPARE(Registro::trovaIn(registro.classiPerChiGioca(), "3ª A/luca leone")->id, luca);
        QCOMPARE(Registro::trovaIn(registro.classiPerChiGioca(), "2ª A/Giulia")->id, giulia);
        QVERIFY(pcLab.mittente()->svuota(10s));
        QTRY_VERIFY(chi->findChild<QPushButton*>("Classe(1)"));
        QVERIFY(chi->findChild<QPushButton*>("Classe(1)")->isChecked());
        QCOMPARE(chi->findChild<QPushButton*>("Classe(1)")->text(), "3ª A");
        QVERIFY(tastoLuca && chi->focusWidget() == tastoLuca);
        QCOMPARE(tastoLuca->objectName(), "Alunno(0)");
        QCOMPARE(tastoLuca->text(), "Luca Leone");
        QVERIFY(!chi->findChild<QPushButton*>("Alunno(1)"));
        chi->findChild<QPushButton*>("Classe(0)")->click();
        QCOMPARE(chi->findChild<QPushButton*>("Alunno(0)")->text(), "Giulia");
        // As the later cases find the server: one class, Giulia back in it.
        QCOMPARE(ModificaAlunni::spostaAlunno(insegnante, giulia, classi[0].id), std::nullopt);
        QVERIFY(insegnante.eliminaClasse(seconda));
    }

    // A pupil misses two pairs on one PC; chosen on another, her first deal
    // starts with them, from the PC's copy at once and the server's by the
    // time she opens the exercise; then with the server away, the second
    // PC's copy serves and keeps her answers, which count everywhere once
    // they arrive, as the teacher's rebuild from the answers agrees.
    void aPupilsReviewFollowsHerToAnotherPcAndThroughTheServerAway() {
        QTemporaryDir cartella;
        // A pupil of her own: the earlier cases' answers are not hers.
        const QString owner = server_.indirizzo("vocario");
        QVERIFY(Connessione(owner, "o6")
                    .esegui("INSERT INTO alunni (classe, nome) SELECT id, 'Rita' FROM classi WHERE "
                            "nome = '3ª A'"));
        const auto via = qScopeGuard(
            [&] { Connessione(owner, "o6").esegui("DELETE FROM alunni WHERE nome = 'Rita'"); });
        Registro pc1(cartella.filePath("pc1"), server_.indirizzo("registro_pc"));
        Registro pc2(cartella.filePath("pc2"), server_.indirizzo("registro_pc"));
        for (Registro* pc : {&pc1, &pc2}) {
            pc->mittente()->impostaAttese(50ms, 400ms);
            QVERIFY(pc->mittente()->svuota(10s));
        }
        const Alunno alunna = *Registro::trovaIn(pc1.classiPerChiGioca(), "Rita");
        auto gioca = [&](Registro& pc, const QList<std::pair<QString, bool>>& risposte) {
            std::unique_ptr<Registrazione> r = registrazioneConRipasso(pc, alunna);
            r->esercizioAperto("abbina-contrari");
            for (const auto& [voce, esatta] : risposte) {
                // A child's answers come seconds apart: never two in a millisecond,
                // which the server would order by id alone.
                QThread::msleep(2);
                r->risposta({.esercizio = "abbina-contrari",
                             .voce = voce,
                             .file = "contrari.txt",
                             .dato = "x",
                             .esatta = esatta,
                             .secondi = 1});
            }
        };
        // What a turn of nine deals first, once the sender has had its round.
        auto dovute = [&](Registro& pc, bool server, qint64* ms = nullptr) {
            QElapsedTimer orologio;
            orologio.start();
            std::unique_ptr<Registrazione> r = registrazioneConRipasso(pc, alunna);
            if (ms)
                *ms = orologio.elapsed();
            if (server != pc.mittente()->svuota(server ? 10s : 300ms))
                return QStringList{"the sender's round"};
            return r->ripasso("abbina-contrari")->richiesta(9).dovute;
        };
        gioca(pc1, {{"alto / basso", false},
                    {"alto / basso", true},
                    {"caldo / freddo", false},
                    {"caldo / freddo", true},
                    {"pieno / vuoto", true}});
        QVERIFY(pc1.scrittore().svuota(5s) && pc1.mittente()->svuota(10s));
        qint64 ms = 0;
        QCOMPARE(dovute(pc2, true, &ms), QStringList({"alto / basso", "caldo / freddo"}));
        QVERIFY2(ms < 50, qPrintable(QString::number(ms)));

        QVERIFY(server_.ferma());
        QCOMPARE(dovute(pc2, false), QStringList({"alto / basso", "caldo / freddo"}));
        gioca(pc2, {{"alto / basso", true}});
        QVERIFY(pc2.scrittore().svuota(5s));
        QCOMPARE(dovute(pc2, false), QStringList{"caldo / freddo"});
        QVERIFY(server_.avvia());
        QVERIFY(pc2.mittente()->svuota(20s));
        QCOMPARE(dovute(pc1, true), QStringList{"caldo / freddo"});

        Connessione o(owner, "o6");
        const QString piano = QStringLiteral("SELECT voce || fase || scatola || scade || esatta || "
                                             "numero FROM ripassi WHERE alunno = %1 ORDER BY voce")
                                  .arg(alunna.id);
        const QStringList inviato = o.colonna(piano);
        QCOMPARE(inviato.size(), 3);
        QCOMPARE(ServerRegistro::ricostruisciRipassi(o.db), std::nullopt);
        QCOMPARE(o.colonna(piano), inviato);
    }

    // A lab: 25 PCs, each with its own file, writer and sender, answering at
    // once while the server goes away and comes back.
    void twentyFivePcsThroughARestartLoseAndDoubleNothing() {
        QTemporaryDir cartella;
        const QString indirizzo = server_.indirizzo("registro_pc");
        const qsizetype prima = Connessione(server_.indirizzo("vocario"), "prima")
                                    .colonna("SELECT id FROM risposte")
                                    .size();
        std::vector<std::unique_ptr<Registro>> pc;
        for (int i = 0; i < 25; ++i) {
            pc.push_back(
                std::make_unique<Registro>(cartella.filePath(QString::number(i)), indirizzo));
            pc.back()->mittente()->impostaAttese(50ms, 300ms);
        }
        QVERIFY(pc[0]->mittente()->svuota(10s));
        const QList<Classe> classi = pc[0]->classiPerChiGioca();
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

    // The teacher's PC imports the classes onto the server; a pupils' PC
    // shows them in "Chi gioca?" and sends a scripted session; the view,
    // reading the server, shows what the same answers show from a file.
    void classesFromOnePcAndTheViewOnTheServerAsOnAFile() {
        QTemporaryDir cartella;
        const QString indirizzo = server_.indirizzo("registro_pc");
        Registro insegnante(cartella.filePath("insegnante"), indirizzo);
        Registro soloFile(cartella.filePath("file"));
        QFile elenco(cartella.filePath("classi.txt"));
        QVERIFY(elenco.open(QIODevice::WriteOnly));
        elenco.write("5ª B, Anna\n5ª B, Bruno\n5ª B, \"Carla, detta Cà\"\n5ª C, Dario\n");
        elenco.close();
        // The teacher imports on the server from the command line, as
        // `vocario --importa-classi` with the server set; the same list
        // goes into a file alone.
        QProcess importa;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert("XDG_DATA_HOME", cartella.filePath("dati"));
        importa.setProcessEnvironment(ambiente);
        importa.start(VOCARIO_BIN,
                      {"--importa-classi", elenco.fileName(), "--registro", indirizzo});
        QVERIFY(importa.waitForFinished(30000));
        QVERIFY2(importa.exitCode() == 0, importa.readAllStandardError().constData());
        QVERIFY(importa.readAllStandardOutput().contains("Alunni aggiunti: 4"));
        QVERIFY(importaClassi(soloFile, elenco.fileName()).ok);

        Registro alunni(cartella.filePath("alunni"), indirizzo);
        alunni.mittente()->impostaAttese(50ms, 400ms);
        QVERIFY(alunni.mittente()->svuota(10s));
        // The server holds the earlier cases' class too, first by name.
        const QList<Classe> sulPc = alunni.classiPerChiGioca().mid(1);
        const QList<Classe> nelFile = soloFile.classi();
        QCOMPARE(sulPc.size(), 2);
        QCOMPARE(nelFile.size(), 2);
        QCOMPARE(sulPc[0].nome, "5ª B");
        QCOMPARE(sulPc[0].alunni.size(), 3);
        QCOMPARE(sulPc[0].alunni[2].nome, "Carla, detta Cà");
        QCOMPARE(insegnante.classi().mid(1).size(), 2);

        QRandomGenerator caso(7);
        const qint64 inizio =
            QDateTime(QDate::currentDate().addDays(-90), QTime(9, 0)).toMSecsSinceEpoch();
        for (int k = 0; k < 400; ++k) {
            const int chi = int(caso.bounded(3));
            Operazione op{.tipo = Operazione::Tipo::Risposta,
                          .id = Operazione::nuovoId(),
                          .quando = inizio + qint64(k) * 5 * 3'600'000,
                          .alunno = sulPc[0].alunni[chi].id,
                          .esercizio = k % 3 ? "abbina-contrari" : "parola-corretta",
                          .voce = QStringLiteral("voce %1").arg(caso.bounded(15)),
                          .elenco = "programma",
                          .dato = QStringLiteral("dato %1").arg(k),
                          .esatta = caso.bounded(3) != 0,
                          .secondi = double(caso.bounded(100)) / 10};
            Operazione locale = op;
            locale.alunno = nelFile[0].alunni[chi].id;
            alunni.scrittore().accoda(std::move(op));
            soloFile.scrittore().accoda(std::move(locale));
        }
        QVERIFY(alunni.scrittore().svuota(5s) && soloFile.scrittore().svuota(5s));
        QVERIFY(alunni.mittente()->svuota(20s));

        VistaRegistro daServer(insegnante, nullptr);
        VistaRegistro daFile(soloFile, nullptr);
        daServer.scegliClasse(1);
        // Every answer, missed once or more: the dates above are fixed.
        for (VistaRegistro* vista : {&daServer, &daFile}) {
            vista->findChild<QComboBox*>("PeriodoParole")->setCurrentIndex(3);
            vista->findChild<QSpinBox*>("AlmenoSbagliate")->setValue(1);
        }
        QVERIFY2(insegnante.erroreServer().isEmpty(), qPrintable(insegnante.erroreServer()));
        QVERIFY(daServer.righeParole().size() > 10);
        QCOMPARE(daServer.righeParole(), daFile.righeParole());
        QCOMPARE(daServer.righeAlunni(), daFile.righeAlunni());
        // Each pupil's review, rebuilt from the server's answers as from the file's.
        QCOMPARE(daServer.righeRipassoAlunni().size(), 7);
        QCOMPARE(daServer.righeRipassoAlunni(), daFile.righeRipassoAlunni());
        QCOMPARE(daServer.righeRipassoParole(), daFile.righeRipassoParole());
        QCOMPARE(risposteDellAlunno(insegnante.dbVista(), sulPc[0].alunni[0].id),
                 risposteDellAlunno(soloFile.db(), nelFile[0].alunni[0].id));
        for (int chi = 0; chi < 3; ++chi) {
            const auto settimane =
                Interrogazioni::progressi(insegnante.dbVista(), sulPc[0].alunni[chi].id);
            const auto attese = Interrogazioni::progressi(soloFile.db(), nelFile[0].alunni[chi].id);
            QVERIFY(settimane.size() > 5);
            QCOMPARE(settimane.size(), attese.size());
            for (qsizetype w = 0; w < settimane.size(); ++w)
                QVERIFY(settimane[w].lunedi == attese[w].lunedi &&
                        settimane[w].risposte == attese[w].risposte &&
                        settimane[w].esatte == attese[w].esatte);
        }
        // The server's export says which PC sent each answer; the rest is
        // the file's.
        QList<QStringList> esportate =
            Interrogazioni::tutteLeRisposte(insegnante.dbVista(), sulPc[0].id);
        QCOMPARE(esportate.takeFirst().takeLast(), "PC");
        QCOMPARE(esportate.size(), 400);
        for (QStringList& riga : esportate)
            QVERIFY2(riga.takeLast().startsWith("PC "), qPrintable(riga.join(';')));
        QCOMPARE(esportate, Interrogazioni::tutteLeRisposte(soloFile.db(), nelFile[0].id).mid(1));
        // Each PC told the server how many of its answers wait: none now.
        const QList<Registro::AttesaPc> pc = insegnante.atteseDeiPc();
        QVERIFY(pc.size() >= 2);
        for (const Registro::AttesaPc& uno : pc)
            QCOMPARE(uno.inAttesa, 0);

        // A pupil deleted by the teacher leaves the other PC's "Chi gioca?"
        // at its sender's next reading, and the server with all their answers.
        QVERIFY(insegnante.eliminaAlunno(sulPc[0].alunni[1].id));
        QVERIFY(alunni.mittente()->svuota(10s));
        QCOMPARE(alunni.classiPerChiGioca()[1].alunni.size(), 2);
        Connessione o(server_.indirizzo("vocario"), "o4");
        QCOMPARE(o.colonna(QStringLiteral("SELECT count(*) FROM risposte WHERE alunno = %1")
                               .arg(sulPc[0].alunni[1].id)),
                 QStringList{"0"});
    }

    // A class's own lists, given by the teacher from the command line, reach
    // another PC's pupil of that class, stay there with the server away,
    // and name themselves in the answers; the other class plays the
    // program's.
    void aClassesOwnListsReachEveryPcAndStayThereWithTheServerAway() {
        QTemporaryDir cartella;
        const QString indirizzo = server_.indirizzo("registro_pc");
        Registro insegnante(cartella.filePath("insegnante"), indirizzo);
        const qint64 terza = insegnante.aggiungiClasse("3ª L");
        QVERIFY(terza && insegnante.aggiungiAlunno(terza, "Marta"));
        QVERIFY(insegnante.aggiungiAlunno(insegnante.aggiungiClasse("4ª L"), "Piero"));
        QDir(cartella.path()).mkpath("sue");
        QFile programma(QStringLiteral(VOCARIO_SOURCE_DIR "/testi/contrari.txt"));
        QVERIFY(programma.open(QIODevice::ReadOnly));
        const QByteArray sue = "zenit, nadir\n" + programma.readAll();
        QFile suo(cartella.filePath("sue/contrari.txt"));
        QVERIFY(suo.open(QIODevice::WriteOnly) && suo.write(sue) == sue.size());
        suo.close();
        auto elenchi = [&](const QStringList& argomenti) {
            QProcess vocario;
            QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
            ambiente.insert("XDG_DATA_HOME", cartella.filePath("dati"));
            vocario.setProcessEnvironment(ambiente);
            vocario.start(VOCARIO_BIN, QStringList{"--registro", indirizzo} + argomenti);
            return vocario.waitForFinished(30000) ? vocario.exitCode() : -1;
        };
        QCOMPARE(elenchi({"--elenchi-classe", "3ª L"}), 2);
        QCOMPARE(
            elenchi({"--elenchi-classe", "3ª L", VOCARIO_SOURCE_DIR "/tests/data/elenchi-guasti"}),
            1);
        QCOMPARE(elenchi({"--elenchi-classe", "3ª L", cartella.filePath("sue")}), 0);

        const QString pc = cartella.filePath("pc");
        auto registrazioni = [&](const QString& alunno) {
            Registro registro(pc, indirizzo);
            registro.mittente()->impostaAttese(50ms, 400ms);
            registro.mittente()->svuota(5s);
            const std::optional<Alunno> chi = registro.trovaAlunno(alunno);
            return chi ? registro.registrazionePer(*chi)->cartellaElenchi() : QStringLiteral("?");
        };
        QCOMPARE(registrazioni("Piero"), QString());
        for (int volta = 0; volta < 2; ++volta) {
            const QString cartellaMarta = registrazioni("Marta");
            QFile letto(cartellaMarta + "/contrari.txt");
            QVERIFY2(letto.open(QIODevice::ReadOnly) && letto.readAll() == sue,
                     qPrintable(cartellaMarta));
            // The second time from the PC's copy alone.
            if (volta == 0)
                QVERIFY(server_.ferma());
        }
        {
            Registro registro(pc, indirizzo);
            std::unique_ptr<Registrazione> marta =
                registro.registrazionePer(*registro.trovaAlunno("Marta"));
            marta->risposta({.esercizio = "abbina-contrari",
                             .voce = "zenit / nadir",
                             .file = "contrari.txt",
                             .dato = "nadir",
                             .esatta = true});
            marta.reset();
            QVERIFY(registro.scrittore().svuota(5s));
            QVERIFY(server_.avvia());
            QVERIFY(registro.mittente()->svuota(20s));
        }
        Connessione o(server_.indirizzo("vocario"), "o-elenchi");
        QCOMPARE(o.colonna("SELECT elenco FROM risposte_con_voci WHERE voce = 'zenit / nadir'"),
                 QStringList{"classe:contrari.txt:1"});
        QCOMPARE(o.colonna("SELECT count(*) FROM elenchi_classe"), QStringList{"1"});
    }

    // A server that takes the connection and never answers: "Avvio" shows
    // "Chi gioca?" from the PC's copy at once; only the sender waits.
    void avvioWithAServerThatNeverAnswersDoesNotWait() {
        QTcpServer muto;
        QVERIFY(muto.listen(QHostAddress::LocalHost));
        QTemporaryDir cartella;
        AppState stato;
        stato.cartellaRegistro = cartella.path();
        RegistroProgramma programma({},
                                    QStringLiteral("postgresql://registro_pc@127.0.0.1:%1/registro")
                                        .arg(muto.serverPort()));
        Registro& registro = programma.registro(stato);
        QVERIFY(!registro.errore());
        QVERIFY(registro.impostaImpostazione(
            QLatin1String(kClassiDelServer),
            QString::fromUtf8(classiInJson(
                {{.id = 7,
                  .nome = "2ª A",
                  .alunni = {{.id = 70, .nome = "Ugo"}, {.id = 71, .nome = "Zoe"}}}}))));
        auto* avvio = new QWidget;
        avvio->setAttribute(Qt::WA_DeleteOnClose);
        avvio->show();
        QElapsedTimer orologio;
        orologio.start();
        QVERIFY(programma.chiGioca(stato, avvio));
        const qint64 ms = orologio.elapsed();
        // Waiting for the silent server would take the connection's 3 s.
        QVERIFY2(ms < 2000, qPrintable(QString::number(ms)));
        QWidget* chiGioca = chiGiocaAperta();
        QVERIFY(chiGioca);
        QCOMPARE(chiGioca->findChild<QPushButton*>("Alunno(1)")->text(), "Zoe");
        // The sender is still at its first connection, and says so.
        QVERIFY(!registro.mittente()->svuota(200ms));
        delete chiGioca;
    }

    // "Esci" while the server keeps the sender waiting, first on a table
    // another client holds, then as a server that answers nothing: the
    // register ends at once, the server drops the statement, and the next
    // run delivers every answer the server had not confirmed, once. The
    // view's reads give up on the held table too.
    void esciWhileTheServerHoldsTheSenderEndsAtOnceAndTheNextRunDeliversOnce() {
        QTemporaryDir cartella;
        const QString indirizzo = server_.indirizzo("registro_pc");
        Connessione o(server_.indirizzo("vocario"), "o5");
        Connessione blocco(server_.indirizzo("vocario"), "blocco");
        const int prima = o.colonna("SELECT count(*) FROM risposte").value(0).toInt();
        auto apriPc = [&] {
            auto pc = std::make_unique<Registro>(cartella.path(), indirizzo);
            pc->mittente()->impostaAttese(50ms, 400ms);
            return pc;
        };
        QStringList date;
        auto rispondi = [&](Registro& pc, qint64 alunno, int da) {
            for (int k = da; k < da + 10; ++k) {
                Operazione op = risposta(alunno, k);
                date << testo(op.id);
                pc.scrittore().accoda(std::move(op));
            }
            return pc.scrittore().svuota(5s);
        };
        auto esci = [](std::unique_ptr<Registro>& pc) {
            QElapsedTimer orologio;
            orologio.start();
            pc.reset();
            return orologio.elapsed();
        };
        const QString attendeBlocco = "SELECT count(*) FROM pg_stat_activity WHERE usename = "
                                      "'registro_pc' AND wait_event_type = 'Lock'";
        // Just begun: the sender's own limit is seconds away.
        const QString appenaBloccato =
            attendeBlocco + " AND clock_timestamp() - query_start < interval '400 milliseconds'";
        const QString occupato = "il server della scuola è occupato: un altro programma tiene "
                                 "bloccata una tabella del registro";

        std::unique_ptr<Registro> pc = apriPc();
        QVERIFY(pc->mittente()->svuota(10s));
        const Classe classe = pc->classiPerChiGioca().at(0);
        // The holder's session ends by itself should the register hang.
        QVERIFY(blocco.esegui("SET idle_in_transaction_session_timeout = '40s'"));
        QVERIFY(blocco.db.transaction());
        QVERIFY2(blocco.esegui("LOCK TABLE risposte"), qPrintable(blocco.errore));
        QVERIFY(rispondi(*pc, classe.alunni[0].id, 0));
        QTRY_COMPARE_WITH_TIMEOUT(o.colonna(attendeBlocco), QStringList{"1"}, 10000);
        {
            Registro insegnante(cartella.filePath("insegnante"), indirizzo);
            Interrogazioni::guasto(); // an earlier case's, forgotten
            QElapsedTimer vista;
            vista.start();
            QVERIFY(Interrogazioni::paroleSbagliate(insegnante.dbVista(), classe.id).isEmpty());
            const qint64 ms = vista.elapsed();
            QVERIFY2(ms > 9000 && ms < 25000, qPrintable(QString::number(ms)));
            QVERIFY(Interrogazioni::guasto().isValid());
        }
        // Meanwhile the sender gave up its rounds, and tells why.
        QCOMPARE(pc->mittente()->stato().motivo, occupato);
        QCOMPARE(pc->mittente()->stato().inAttesa, 10);

        QTRY_COMPARE_WITH_TIMEOUT(o.colonna(appenaBloccato), QStringList{"1"}, 10000);
        qint64 ms = esci(pc);
        QVERIFY2(ms < 2000, qPrintable(QString::number(ms)));
        QTRY_COMPARE_WITH_TIMEOUT(o.colonna(attendeBlocco), QStringList{"0"}, 1500);
        QCOMPARE(quanteDi(blocco, date), "0");
        QVERIFY(blocco.db.rollback());

        // A server that stops answering mid-round: no limit of its own ends
        // the wait.
        const QString processi =
            "SELECT pid FROM pg_stat_activity WHERE usename = 'registro_pc' ORDER BY pid";
        const QStringList altri = o.colonna(processi);
        pc = apriPc();
        QVERIFY(pc->mittente()->svuota(10s));
        QCOMPARE(quanteDi(o, date), "10");
        QStringList suo = o.colonna(processi);
        suo.removeIf([&](const QString& pid) { return altri.contains(pid); });
        QCOMPARE(suo.size(), 1);
        {
            const ProcessoFermo fermo(suo[0].toLongLong(), 40s);
            QVERIFY(fermo.fermato());
            QVERIFY(rispondi(*pc, classe.alunni[0].id, 10));
            QVERIFY(!pc->mittente()->svuota(1s)); // held in its round
            ms = esci(pc);
            QVERIFY2(ms < 2000, qPrintable(QString::number(ms)));
        }

        pc = apriPc();
        QVERIFY(pc->mittente()->svuota(20s));
        QCOMPARE(pc->mittente()->stato().inAttesa, 0);
        QCOMPARE(quanteDi(o, date), "20");
        QCOMPARE(o.colonna("SELECT count(*) FROM risposte").value(0).toInt(), prima + 20);
    }
};

QTEST_MAIN(RegisterServerTest)
#include "tst_register_server.moc"
