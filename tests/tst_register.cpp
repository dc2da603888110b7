#include "dragmatchtesting.h"
#include "messageboxanswerer.h"
#include "parolepdf.h"

#include "app/formavvio.h"
#include "app/navigazione.h"
#include "core/appstate.h"
#include "core/cartelleelenchi.h"
#include "core/registrazione.h"
#include "core/salvataggi.h"
#include "randomsession.h"
#include "register/assegnaelenchi.h"
#include "register/azzerapassword.h"
#include "register/importaclassi.h"
#include "register/modificaalunni.h"
#include "register/passwordinsegnante.h"
#include "register/registro.h"
#include "register/rispostealunno.h"
#include "registerfile/fileregistro.h"
#include "registerfile/giornale.h"
#include "registerfile/schemaregistro.h"
#include "registerview/accessoinsegnante.h"
#include "registerview/esportazione.h"
#include "registerview/finestrachigioca.h"
#include "registerview/finestraelenchiclasse.h"
#include "registerview/graficoprogressi.h"
#include "registerview/interrogazioni.h"
#include "registerview/registroprogramma.h"
#include "registerview/ripassovista.h"
#include "registerview/schedaclassi.h"
#include "registerview/tabellevista.h"
#include "registerview/vistaregistro.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPasswordDigestor>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSpinBox>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QUuid>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <signal.h>
#include <sys/resource.h>
#include <thread>

using namespace vocario;
using namespace vocario::testing;
using namespace std::chrono_literals;

// The class register: what a named pupil's play leaves in the file, what a
// guest's leaves (nothing), the file's versions, and the faults a school PC
// meets (a locked file, a folder that cannot be written, a damaged file).
class RegisterTest : public QObject {
    Q_OBJECT
  private slots:
    void namedPupilsPlayIsRecordedAnswerByAnswerAndAGuestsIsNot();
    void versionOneIsBroughtUpToDateAndANewerFileIsRefused();
    void exercisesNamedTheOldWayTakeTheMenusNameAndKeepTheirAnswers();
    void faultsLoseNothingAndDoubleNothing_data();
    void faultsLoseNothingAndDoubleNothing();
    void journalsAndIdsOfTheWriter();
    void damagedFileIsSetAsideAndTheTeacherTold();
    void chiGiocaAfterAvvioOnceAClassIsImported();
    void namesThatHideOrTurnTextOrHoldASlashAreRefused_data();
    void namesThatHideOrTurnTextOrHoldASlashAreRefused();
    void aSchoolsListIsImportedAtOnceAndNamesAlikeMerge();
    void exportedTextNeverRunsAsAFormulaAndNumbersStayNumbers();
    void mostMissedTableCsvAndDeletionOnRandomSessions();
    void reviewSwitchedPerClassAndEachPupilsWordsInTheViewAndItsExports();
    void teachersPasswordIsASaltedPbkdf2Hash();
    void wrongGuessesWaitLongerAndOnlyTheRecoveryKeyRemovesThePassword();
    void aClassesOwnListsComeFirstForItsPupilsKeepTheirVersionsAndGoBack();
};

namespace {

struct Riga {
    QString esercizio, voce, elenco, dato;
    bool esatta;
    QString alunno;
};

QList<Riga> risposte(const Registro& registro) {
    QList<Riga> righe;
    QSqlQuery q(registro.db());
    q.exec(
        "SELECT r.esercizio, r.voce, r.elenco, r.dato, r.esatta, a.nome FROM risposte_con_voci r "
        "JOIN alunni a ON a.id = r.alunno ORDER BY r.quando, r.rowid");
    while (q.next())
        righe.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                      q.value(3).toString(), q.value(4).toBool(), q.value(5).toString()});
    return righe;
}

// The PDF's text page by page, ligatures (ﬁ, ﬀ) as letters.
QStringList testoDelPdf(const QString& pdf) {
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-enc", "UTF-8", pdf, "-"});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        qFatal("pdftotext failed on %s (poppler-utils)", qPrintable(pdf));
    QString testo = QString::fromUtf8(pdftotext.readAllStandardOutput());
    for (const auto& [legatura, lettere] : {std::pair{0xFB00, "ff"},
                                            {0xFB01, "fi"},
                                            {0xFB02, "fl"},
                                            {0xFB03, "ffi"},
                                            {0xFB04, "ffl"}})
        testo.replace(QChar(legatura), QLatin1String(lettere));
    QStringList pagine = testo.split(u'\f', Qt::SkipEmptyParts);
    while (!pagine.isEmpty() && pagine.last().trimmed().isEmpty())
        pagine.removeLast();
    return pagine;
}

int righeDi(const QString& percorso) {
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? int(file.readAll().count('\n')) : -1;
}

int conta(const Registro& registro, const char* sql) {
    QSqlQuery q(registro.db());
    return q.exec(QLatin1String(sql)) && q.next() ? q.value(0).toInt() : -1;
}

Operazione risposta(qint64 alunno, int k) {
    return {.tipo = Operazione::Tipo::Risposta,
            .id = Operazione::nuovoId(),
            .quando = 1'700'000'000'000 + k,
            .alunno = alunno,
            .esercizio = "abbina-contrari",
            .voce = QStringLiteral("voce %1").arg(k),
            .elenco = "programma",
            .dato = "x",
            .esatta = k % 2 == 0};
}

RispostaData rispostaNumero(int k) {
    return {.esercizio = "abbina-contrari",
            .voce = QStringLiteral("voce %1").arg(k),
            .dato = "x",
            .esatta = k % 2 == 0};
}

// The numbers of the items `nome` answered, one per answer, in order.
QList<int> numeriDi(const Registro& registro, const QString& nome) {
    QList<int> numeri;
    QSqlQuery q(registro.db());
    q.prepare("SELECT r.voce FROM risposte_con_voci r JOIN alunni a ON a.id = r.alunno WHERE "
              "a.nome = ?");
    q.addBindValue(nome);
    q.exec();
    while (q.next())
        numeri << q.value(0).toString().section(' ', 1).toInt();
    std::sort(numeri.begin(), numeri.end());
    return numeri;
}

QList<int> daA(int da, int a) {
    QList<int> numeri;
    for (int k = da; k < a; ++k)
        numeri << k;
    return numeri;
}

// A fault of the disk or the file, made while a pupil plays (or before the
// run), and mended after it.
struct Caso {
    QString cartella;
    Registro* registro = nullptr;
    rlimit limite{};
    QSqlDatabase altro;
};

QString file(const Caso& c) {
    return FileRegistro::percorso(c.cartella);
}

void versione(const Caso& c, int versione) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "versione");
        db.setDatabaseName(file(c));
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = %1").arg(versione)));
    }
    QSqlDatabase::removeDatabase("versione");
}

void togliFile(Caso& c) {
    for (const char* parte : {"", "-wal", "-shm"})
        QFile::remove(file(c) + parte);
}

struct Guasto {
    const char* nome;
    /// The register cannot be used from the run's start: the pupil named
    /// with --alunno plays by name.
    bool primaDellaPartita;
    /// The file that comes back lacks the class: the answers wait, told,
    /// until it is imported again, and the first ones went with the file.
    bool classePersa;
    /// What stato().motivo says while the fault lasts.
    const char* motivo;
    void (*guasta)(Caso&);
    void (*ripara)(Caso&);
};

const Guasto kGuasti[] = {
    // A write hook of the system: nothing beyond 16 KB, as a disk that is full.
    {"disco pieno", false, false, "",
     [](Caso& c) {
         std::signal(SIGXFSZ, SIG_IGN);
         getrlimit(RLIMIT_FSIZE, &c.limite);
         const rlimit piccolo{.rlim_cur = 16384, .rlim_max = c.limite.rlim_max};
         setrlimit(RLIMIT_FSIZE, &piccolo);
     },
     [](Caso& c) { setrlimit(RLIMIT_FSIZE, &c.limite); }},
    {"bloccato", false, false, "locked",
     [](Caso& c) {
         c.altro = QSqlDatabase::addDatabase("QSQLITE", "altro");
         c.altro.setDatabaseName(file(c));
         QVERIFY(c.altro.open() && QSqlQuery(c.altro).exec("BEGIN EXCLUSIVE"));
     },
     [](Caso& c) {
         QVERIFY(QSqlQuery(c.altro).exec("COMMIT"));
         c.altro.close();
     }},
    {"cancellato", false, true, "non c'è", togliFile, [](Caso&) {}},
    // Cut to nothing: SQLite would take it for a new file.
    {"troncato", false, true, "registro",
     [](Caso& c) {
         QVERIFY(QSqlQuery(c.registro->db()).exec("PRAGMA wal_checkpoint(TRUNCATE)"));
         QVERIFY(QFile::resize(file(c), 0));
     },
     [](Caso&) {}},
    // Another register put in its place, whose pupils have the same ids.
    {"sostituito", false, true, "",
     [](Caso& c) {
         const QString altra = c.cartella + "-altra";
         {
             Registro r(altra);
             r.aggiungiAlunno(r.aggiungiClasse("5ª A"), "Zoe");
             r.aggiungiAlunno(r.aggiungiClasse("5ª A"), "Ugo");
         }
         QVERIFY(QSqlQuery(c.registro->db()).exec("PRAGMA wal_checkpoint(TRUNCATE)"));
         QVERIFY(std::rename(qPrintable(FileRegistro::percorso(altra)), qPrintable(file(c))) == 0);
     },
     [](Caso&) {}},
    // The folder gone, a file in its place: even root cannot write there.
    {"cartella non scrivibile", true, false, "",
     [](Caso& c) {
         QVERIFY(QDir().rename(c.cartella, c.cartella + "-via"));
         QFile ostacolo(c.cartella);
         QVERIFY(ostacolo.open(QIODevice::WriteOnly));
     },
     [](Caso& c) {
         QVERIFY(QFile::remove(c.cartella));
         QVERIFY(QDir().rename(c.cartella + "-via", c.cartella));
     }},
    {"più recente", true, false, "", [](Caso& c) { versione(c, 99); },
     [](Caso& c) { versione(c, SchemaRegistro::versioneAttuale()); }},
    {"cancellato tra due partite", true, true, "", togliFile, [](Caso&) {}},
    // A run killed while it writes (a child process, below).
    {"ucciso", false, false, nullptr, [](Caso&) {}, [](Caso&) {}},
};

// The killed run: Ada answers from 5 on, and each answer is told once the
// writer has it in the file.
int giocaFinoAllaFine(const QString& cartella) {
    Registro registro(cartella);
    std::unique_ptr<Registrazione> gioco = registro.registrazionePer(*registro.trovaAlunno("Ada"));
    for (int k = 5;; ++k) {
        gioco->risposta(rispostaNumero(k));
        if (registro.scrittore().svuota(5s)) {
            std::printf("%d\n", k);
            std::fflush(stdout);
        }
    }
}
} // namespace

void RegisterTest::namedPupilsPlayIsRecordedAnswerByAnswerAndAGuestsIsNot() {
    TestEnvironment env;
    env.state.cartellaRegistro = env.folder() + "/registro";
    Registro registro(env.state.cartellaRegistro);
    QVERIFY(!registro.errore());
    const qint64 classe = registro.aggiungiClasse("3ª A");
    const Alunno lucia{.id = registro.aggiungiAlunno(classe, "Lucìa"), .nome = "Lucìa"};
    QVERIFY(lucia.id > 0);
    env.state.registrazione = registro.registrazionePer(lucia);

    // Record k of the list is dealt into slot k-1: slot 0 is "alto / basso".
    DragMatchWindow* w = openForm1InOrder(env);
    QVERIFY(w);
    w->findChild<QAction*>("mnuSuonoNo")->trigger(); // no sound, no draw for it
    QVERIFY(drop(w, 1, 0));                          // another word dropped on "basso": wrong
    // The colour after black, the menu's colour, and the next deal's first draws.
    env.scriptRandom({pickWhole(1, 18), pickWhole(2, 18), pickWhole(3, 18), pickWhole(4, 18)});
    QVERIFY(drop(w, 0, 0));
    QVERIFY(drop(w, 2, 2));
    MessageBoxAnswerer answerer;
    answerer.answerNext("Sì");
    w->findChild<QAction*>("mnuEsci")->trigger();
    env.state.registrazione.reset(); // the pupil's session ends
    QVERIFY(registro.scrittore().svuota(5s));

    const QList<Riga> righe = risposte(registro);
    QCOMPARE(righe.size(), 3);
    QCOMPARE(righe[0].esercizio, QStringLiteral("abbina-contrari"));
    // A wrong drop is the dragged word's item; what it was given is the place.
    QCOMPARE(righe[0].voce, QStringLiteral("aperto / chiuso"));
    QCOMPARE(righe[0].dato, QStringLiteral("basso"));
    QVERIFY(!righe[0].esatta);
    QCOMPARE(righe[1].voce, QStringLiteral("alto / basso"));
    QCOMPARE(righe[1].dato, QStringLiteral("basso"));
    QVERIFY(righe[1].esatta);
    QCOMPARE(righe[2].voce, QStringLiteral("bello / brutto"));
    QCOMPARE(righe[2].elenco, QStringLiteral("programma"));
    QCOMPARE(righe[2].alunno, QStringLiteral("Lucìa"));
    QCOMPARE(conta(registro, "SELECT count(*) FROM sessioni WHERE fine IS NOT NULL"), 1);
    QCOMPARE(conta(registro, "SELECT count(*) FROM aperture WHERE esercizio = 'abbina-contrari' "
                             "AND fine >= inizio"),
             1);

    // A guest: the same play leaves nothing.
    TestEnvironment::closeAllWindows();
    w = openForm1InOrder(env);
    QVERIFY(w);
    w->findChild<QAction*>("mnuSuonoNo")->trigger();
    QVERIFY(drop(w, 1, 0));
    env.scriptRandom({pickWhole(1, 18)});
    QVERIFY(drop(w, 0, 0));
    QVERIFY(registro.scrittore().svuota(5s));
    QCOMPARE(conta(registro, "SELECT count(*) FROM risposte"), 3);
    QCOMPARE(conta(registro, "SELECT count(*) FROM aperture"), 1);

    // Lucìa again: her review, read from the file, deals her missed pair first.
    TestEnvironment::closeAllWindows();
    const QList<RispostaRipasso> sue = risposteDellAlunno(registro.db(), lucia.id);
    QCOMPARE(sue.size(), 3);
    QCOMPARE(sue[0].voce, QStringLiteral("aperto / chiuso"));
    QVERIFY(!sue[0].esatta && sue[1].esatta && sue[0].quando <= sue[1].quando);
    env.state.registrazione = registrazioneConRipasso(registro, lucia);
    env.state.random.seed(1);
    w = openDragMatch(1);
    QVERIFY(w);
    QCOMPARE(w->modello().turno().coppie[0].voce.testo(), QStringLiteral("aperto / chiuso"));
    QCOMPARE(w->modello().turno().coppie.size(), 9);
    TestEnvironment::closeAllWindows();
    env.state.registrazione.reset(); // before the register it writes to
}

void RegisterTest::versionOneIsBroughtUpToDateAndANewerFileIsRefused() {
    QTemporaryDir dir;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "v1");
        db.setDatabaseName(FileRegistro::percorso(dir.path()));
        QVERIFY(db.open());
        QVERIFY(!SchemaRegistro::aggiorna(db, 1));
        QSqlQuery q(db);
        QVERIFY(q.exec("INSERT INTO classi (id, nome) VALUES (1, '5ª B')"));
        QVERIFY(q.exec("INSERT INTO alunni (id, classe, nome) VALUES (1, 1, 'Gio')"));
        QVERIFY(q.exec("INSERT INTO voci VALUES (1, 'gradi', 'caldo / bollente', 'programma')"));
        QVERIFY(q.exec("INSERT INTO risposte VALUES (x'01', 5, 1, NULL, 1, 'caldo → 2', 0, 3.5)"));
        QCOMPARE(SchemaRegistro::versione(db), 1);
    }
    QSqlDatabase::removeDatabase("v1");
    {
        Registro registro(dir.path());
        QVERIFY(!registro.errore());
        QSqlDatabase db = registro.db();
        QCOMPARE(SchemaRegistro::versione(db), SchemaRegistro::versioneAttuale());
        QCOMPARE(risposte(registro).size(), 1);
        QCOMPARE(risposte(registro)[0].voce, QStringLiteral("caldo / bollente"));
        QCOMPARE(conta(registro, "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND "
                                 "name LIKE 'risposte_per_%'"),
                 2);
        QVERIFY(registro.impostaImpostazione("prova", "1"));
        // Rebuilt so that no id is given twice, Gio's answer kept by the
        // rebuild and gone with him after it, the file given an identity.
        QCOMPARE(registro.impostazione("identita").size(), 32);
        QVERIFY(registro.eliminaAlunno(1));
        QCOMPARE(conta(registro, "SELECT count(*) FROM risposte"), 0);
        QCOMPARE(registro.aggiungiAlunno(1, "Gio"), 2);
        QSqlQuery(db).exec("PRAGMA user_version = 99");
    }
    Registro nuovo(dir.path());
    QVERIFY(nuovo.errore());
    QVERIFY2(nuovo.errore()->contains("versione più recente di Vocario"),
             qPrintable(*nuovo.errore()));
    QVERIFY(QFile::exists(FileRegistro::percorso(dir.path())));
}

void RegisterTest::exercisesNamedTheOldWayTakeTheMenusNameAndKeepTheirAnswers() {
    QTemporaryDir dir;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "v3");
        db.setDatabaseName(FileRegistro::percorso(dir.path()));
        QVERIFY(db.open());
        QVERIFY(!SchemaRegistro::aggiorna(db, 3));
        QSqlQuery q(db);
        // "in gamba / bravo" also under the new name, as an updated PC may
        // have sent it to the server (whose step is the same): one item
        // after, with both answers.
        for (const char* sql :
             {"INSERT INTO classi VALUES (1, '2ª C')", "INSERT INTO alunni VALUES (1, 1, 'Nina')",
              "INSERT INTO sessioni VALUES (x'05', 1, 1, 99)",
              "INSERT INTO aperture VALUES (x'06', x'05', 'parola-che-comprende', 2, 8)",
              "INSERT INTO voci VALUES (1, 'modi-di-dire', 'in gamba / bravo', 'programma'), "
              "(2, 'parola-che-comprende', 'frutta / mela', 'programma'), "
              "(3, 'parola-corretta', 'in gamba / bravo', 'programma'), "
              "(4, 'gradi', 'caldo / bollente', 'insegnante')",
              "INSERT INTO risposte VALUES (x'01', 3, 1, x'05', 1, 'bravo', 1, 2), "
              "(x'02', 4, 1, x'05', 2, 'mela', 0, 1), (x'03', 5, 1, x'05', 3, 'bravo', 0, 3), "
              "(x'04', 6, 1, x'05', 4, 'caldo', 1, 1)"})
            QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
    }
    QSqlDatabase::removeDatabase("v3");
    // What the earlier program left waiting in its journal.
    Operazione lasciata = risposta(1, 7);
    lasciata.esercizio = "parola-che-comprende";
    lasciata.voce = "frutta / mela";
    const Operazione apertura{.tipo = Operazione::Tipo::Apertura,
                              .id = Operazione::nuovoId(),
                              .quando = 10,
                              .sessione = QByteArray("\x05", 1),
                              .esercizio = "modi-di-dire"};
    QFile giornale(FileRegistro::percorso(dir.path()) + "-attesa");
    QVERIFY(giornale.open(QIODevice::WriteOnly));
    giornale.write(apertura.inGiornale() + lasciata.inGiornale());
    giornale.close();

    Registro registro(dir.path());
    QVERIFY2(!registro.errore(), qPrintable(registro.errore().value_or("")));
    QVERIFY(registro.scrittore().svuota(5s));
    QStringList esportate;
    for (const QStringList& r : Interrogazioni::tutteLeRisposte(registro.db(), 1).mid(1))
        esportate << QStringList{r[3], r[4], r[6], r[7]}.join(" | ");
    QCOMPARE(esportate, QStringList({"parola-corretta | in gamba / bravo | bravo | sì",
                                     "parola-che-comprende-le-altre | frutta / mela | mela | no",
                                     "parola-corretta | in gamba / bravo | bravo | no",
                                     "gradi | caldo / bollente | caldo | sì",
                                     "parola-che-comprende-le-altre | frutta / mela | x | no"}));
    QCOMPARE(conta(registro, "SELECT count(*) FROM voci"), 3);
    QSqlQuery q(registro.db());
    QVERIFY(q.exec("SELECT group_concat(esercizio, ' ') FROM (SELECT esercizio FROM aperture "
                   "ORDER BY inizio)") &&
            q.next());
    QCOMPARE(q.value(0).toString(), "parola-che-comprende-le-altre parola-corretta");
    // The view: one item each, the first answer of the merged item right.
    VistaRegistro vista(registro, nullptr);
    QStringList perEsercizio;
    for (const QStringList& r : vista.righeAlunni().mid(1))
        perEsercizio << QStringList{r[1], r[2], r[3]}.join(' ');
    QCOMPARE(perEsercizio, QStringList({"gradi 1 1", "parola-che-comprende-le-altre 1 0",
                                        "parola-corretta 1 1"}));
}

// Every fault of the disk and the file, while a pupil plays or before the
// run: the answers counted arrive once each, to that pupil alone, and the
// journals go once they are in; answers deleted then never come back, and
// the id of a deleted pupil is never given again.
void RegisterTest::faultsLoseNothingAndDoubleNothing_data() {
    QTest::addColumn<int>("guasto");
    for (int k = 0; k < int(std::size(kGuasti)); ++k)
        QTest::newRow(kGuasti[k].nome) << k;
}

void RegisterTest::faultsLoseNothingAndDoubleNothing() {
    QFETCH(int, guasto);
    const Guasto& g = kGuasti[guasto];
    QTemporaryDir dir;
    // The journals' and the copies' private folder, this test's own.
    const QByteArray cache = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", dir.filePath("cache").toUtf8());
    const auto ripristina = qScopeGuard([&cache] { qputenv("XDG_CACHE_HOME", cache); });
    Caso c{.cartella = dir.filePath("registro")};
    auto registro = std::make_unique<Registro>(c.cartella);
    c.registro = registro.get();
    const qint64 classe = registro->aggiungiClasse("4ª C");
    const Alunno ada{
        .id = registro->aggiungiAlunno(classe, "Ada"), .nome = "Ada", .classe = "4ª C"};
    registro->aggiungiAlunno(classe, "Bruno");
    QCOMPARE(registro->classiPerChiGioca().size(), 1); // and kept aside
    registro->scrittore().impostaAttesaDopoErrore(50ms);
    const QStringList giornali = Giornale::percorsi(registro->percorsoFile() + "-attesa");
    const auto unGiornale = [&giornali]() -> QString {
        for (const QString& g : giornali)
            if (QFile::exists(g))
                return g;
        return {};
    };
    auto gioco = registro->registrazionePer(ada);
    for (int k = 0; k < 5; ++k)
        gioco->risposta(rispostaNumero(k));
    QVERIFY(registro->scrittore().svuota(5s));
    QList<int> contate = daA(0, 5);

    if (g.primaDellaPartita) {
        // `vocario --alunno`: Ada plays by name, told, and her answers wait.
        gioco.reset();
        registro.reset();
        g.guasta(c);
        RegistroProgramma programma("4ª C/Ada");
        AppState stato;
        stato.cartellaRegistro = c.cartella;
        QWidget avvio;
        QVERIFY(!programma.chiGioca(stato, &avvio));
        QVERIFY(stato.registrazione && programma.registro(stato).perNome());
        QCOMPARE(stato.registrazione->chiGioca(), QStringLiteral("Ada, 4ª C"));
        QCOMPARE(programma.avviso(), avvisoRegistroInAttesa());
        for (int k = 5; k < 10; ++k)
            stato.registrazione->risposta(rispostaNumero(k));
        stato.registrazione.reset();
        contate += daA(5, 10);
    } else if (g.motivo) {
        g.guasta(c);
        QElapsedTimer orologio;
        orologio.start();
        for (int k = 5; k < 9; ++k)
            gioco->risposta(rispostaNumero(k));
        // The window never waits for the disk (the busy timeout is 250 ms).
        QVERIFY2(orologio.elapsed() < 200, qPrintable(QString::number(orologio.elapsed())));
        QTRY_VERIFY_WITH_TIMEOUT(!unGiornale().isEmpty(), 2000);
        const ScrittoreRegistro::Stato stato = registro->scrittore().stato();
        QVERIFY2(stato.motivo.contains(QString::fromUtf8(g.motivo)) &&
                     stato.inAttesa + stato.sospese > 0,
                 qPrintable(stato.motivo));
        // Long before the next try, an answer is in the journal, which
        // this user alone may read.
        registro->scrittore().impostaAttesaDopoErrore(10s);
        gioco->risposta(rispostaNumero(9));
        const auto nelGiornale = [&unGiornale](const QByteArray& testo) {
            QFile f(unGiornale());
            return f.open(QIODevice::ReadOnly) && f.readAll().contains(testo);
        };
        QTRY_VERIFY_WITH_TIMEOUT(nelGiornale("voce 9"), 1000);
        QCOMPARE(QFile::permissions(unGiornale()) &
                     ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
                 QFile::Permissions());
        gioco.reset();
        registro.reset();
        contate += daA(5, 10);
    } else {
        gioco.reset();
        registro.reset();
        QProcess figlio;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert("VOCARIO_GIOCA_FINO_ALLA_FINE", c.cartella);
        figlio.setProcessEnvironment(ambiente);
        figlio.start(QCoreApplication::applicationFilePath());
        while (contate.size() < 10 && figlio.waitForReadyRead(10000))
            while (figlio.canReadLine())
                contate << figlio.readLine().trimmed().toInt();
        // A loaded machine may bring several lines at once.
        QVERIFY(contate.size() >= 10);
        ::kill(pid_t(figlio.processId()), SIGKILL);
        QVERIFY(figlio.waitForFinished(5000));
    }
    g.ripara(c);

    registro = std::make_unique<Registro>(c.cartella);
    QVERIFY2(!registro->errore(), qPrintable(registro->errore().value_or("")));
    QVERIFY(registro->scrittore().svuota(5s));
    if (g.classePersa) {
        // Kept and told; another child, even of Ada's old id, gets none of it.
        QCOMPARE(registro->scrittore().stato().sospese, size_t(5));
        QVERIFY2(registro->avviso().contains("Ada, 4ª C"), qPrintable(registro->avviso()));
        registro->aggiungiAlunno(registro->aggiungiClasse("5ª A"), "Zoe");
        QVERIFY(registro->scrittore().svuota(5s));
        QCOMPARE(registro->scrittore().stato().sospese, size_t(5));
        registro->aggiungiAlunno(registro->aggiungiClasse("4ª C"), "Ada");
        QTRY_COMPARE(registro->scrittore().stato().sospese, size_t(0));
        QVERIFY(registro->scrittore().svuota(5s));
        contate = contate.mid(5);
    }
    const QList<int> arrivate = numeriDi(*registro, "Ada");
    QVERIFY2(QSet<int>(arrivate.begin(), arrivate.end()).size() == arrivate.size(),
             qPrintable(QString::number(arrivate.size())));
    for (int k : std::as_const(contate))
        QVERIFY2(arrivate.contains(k), qPrintable(QString::number(k)));
    // Killed, it may have written one more than it could tell.
    QVERIFY(arrivate.size() <= contate.size() + (g.motivo ? 0 : 2));
    QCOMPARE(conta(*registro, "SELECT count(*) FROM risposte r JOIN alunni a ON a.id = r.alunno "
                              "WHERE a.nome <> 'Ada'"),
             0);
    QCOMPARE(unGiornale(), QString());

    QVERIFY(registro->eliminaPrimaDi(QDate::currentDate().addDays(1)) == arrivate.size());
    const qint64 ultimo = conta(*registro, "SELECT max(id) FROM alunni");
    QVERIFY(registro->eliminaAlunno(ultimo));
    registro = std::make_unique<Registro>(c.cartella);
    QVERIFY(registro->scrittore().svuota(5s));
    QCOMPARE(conta(*registro, "SELECT count(*) FROM risposte"), 0);
    QVERIFY(registro->aggiungiAlunno(registro->classi().value(0).id, "Nuovo") > ultimo);
}

void RegisterTest::journalsAndIdsOfTheWriter() {
    QTemporaryDir dir;
    {
        // A disk that refuses the journal's write (as a full one does): it
        // says so, and the journal it had stays whole.
        const QString vecchio = dir.path() + "/giornale";
        QVERIFY(Giornale::scrivi(vecchio, "prima\n"));
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite{};
        getrlimit(RLIMIT_FSIZE, &limite);
        const rlimit piccolo{.rlim_cur = 64, .rlim_max = limite.rlim_max};
        setrlimit(RLIMIT_FSIZE, &piccolo);
        const bool scritto = Giornale::scrivi(vecchio, QByteArray(4096, 'x'));
        setrlimit(RLIMIT_FSIZE, &limite);
        QVERIFY(!scritto);
        QFile letto(vecchio);
        QVERIFY(letto.open(QIODevice::ReadOnly));
        QCOMPARE(letto.readAll(), QByteArray("prima\n"));
        QVERIFY(QFile::remove(vecchio) && QDir(dir.path()).isEmpty());
    }
    const QString cartella = dir.path() + "/registro";
    auto registro = std::make_unique<Registro>(cartella);
    const qint64 alunno = registro->aggiungiAlunno(registro->aggiungiClasse("4ª C"), "Ada");
    // A journal that others could have written is never read.
    const QStringList giornali = Giornale::percorsi(registro->percorsoFile() + "-attesa");
    registro.reset();
    Giornale::scrivi(giornali[2], risposta(alunno, 999).inGiornale());
    QVERIFY(QFile::setPermissions(giornali[2], QFile::Permissions(0x6666)));
    registro = std::make_unique<Registro>(cartella);
    QVERIFY(registro->scrittore().svuota(5s));
    QCOMPARE(conta(*registro, "SELECT count(*) FROM risposte"), 0);
    QVERIFY(QFile::remove(giornali[2]));

    // Given from the window's event loop, an answer is written once the
    // loop runs on, with nobody asking for it.
    QEventLoop ciclo;
    QTimer::singleShot(0, &ciclo, [&] { registro->scrittore().accoda(risposta(alunno, 300)); });
    QTimer guarda;
    QObject::connect(&guarda, &QTimer::timeout, &ciclo, [&] {
        if (conta(*registro, "SELECT count(*) FROM risposte") == 1)
            ciclo.quit();
    });
    guarda.start(20);
    QTimer::singleShot(5000, &ciclo, &QEventLoop::quit);
    ciclo.exec();
    QCOMPARE(conta(*registro, "SELECT count(*) FROM risposte"), 1);

    // Ids made on two threads at once never meet, and are random UUIDs.
    std::vector<QByteArray> altroFilo;
    std::thread filo([&altroFilo] {
        for (int k = 0; k < 5000; ++k)
            altroFilo.push_back(Operazione::nuovoId());
    });
    QSet<QByteArray> ids;
    for (int k = 0; k < 5000; ++k)
        ids.insert(Operazione::nuovoId());
    filo.join();
    ids.unite(QSet<QByteArray>(altroFilo.begin(), altroFilo.end()));
    QCOMPARE(ids.size(), 10000);
    QCOMPARE(QUuid::fromRfc4122(altroFilo.back()).version(), QUuid::Random);
    QCOMPARE(QUuid::fromRfc4122(altroFilo.back()).variant(), QUuid::DCE);
}

void RegisterTest::damagedFileIsSetAsideAndTheTeacherTold() {
    QTemporaryDir dir;
    const QString percorso = FileRegistro::percorso(dir.path());
    auto messiDaParte = [&dir] {
        return QDir(dir.path())
            .entryList({"registro-danneggiato-*.sqlite"}, QDir::Files, QDir::Time | QDir::Reversed);
    };
    // Pages of the file overwritten where the named tables or indexes start.
    auto danneggia = [&percorso](QSqlDatabase db, const QStringList& nomi) {
        QSqlQuery q(db);
        QVERIFY(q.exec("PRAGMA wal_checkpoint(TRUNCATE)"));
        QVERIFY(q.exec("PRAGMA page_size") && q.next());
        const int pagina = q.value(0).toInt();
        QList<int> pagine;
        QVERIFY(q.exec(QString("SELECT rootpage FROM sqlite_master WHERE name IN ('%1')")
                           .arg(nomi.join("', '"))));
        while (q.next())
            pagine << q.value(0).toInt();
        QCOMPARE(pagine.size(), nomi.size());
        QFile file(percorso);
        QVERIFY(file.open(QIODevice::ReadWrite));
        for (int n : pagine) {
            QVERIFY(file.seek(qint64(n - 1) * pagina));
            file.write(QByteArray(pagina, '\x5a'));
        }
    };

    // Damaged before the program opens it: set aside, a new one started.
    QFile file(percorso);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray rovinato(8192, '\x5a');
    file.write(rovinato);
    file.close();
    auto registro = std::make_unique<Registro>(dir.path());
    QVERIFY(!registro->errore());
    QVERIFY2(registro->avviso().contains("danneggiato"), qPrintable(registro->avviso()));
    QVERIFY(registro->avviso().contains("Le classi vanno preparate di nuovo"));
    QVERIFY(!registro->ciSonoClassi());
    QCOMPARE(messiDaParte().size(), 1);
    QFile vecchio(dir.path() + u'/' + messiDaParte()[0]);
    QVERIFY(vecchio.open(QIODevice::ReadOnly));
    QCOMPARE(vecchio.readAll(), rovinato);
    registro->avvisoLetto();
    QVERIFY(registro->avviso().isEmpty());

    // Damaged while a pupil plays (the pupils' and the answers' pages): the
    // writer sets it aside and writes every answer waiting into a new file,
    // with the pupils the program knew and the password it could still read.
    const qint64 ugo = registro->aggiungiAlunno(registro->aggiungiClasse("1ª A"), "Ugo");
    QVERIFY(PasswordInsegnante::imposta(*registro, "lavagna"));
    QCOMPARE(registro->classi().value(0).alunni.value(0).id, ugo);
    for (int k = 0; k < 4; ++k)
        registro->scrittore().accoda(risposta(ugo, k));
    QVERIFY(registro->scrittore().svuota(5s));
    danneggia(registro->db(), {"alunni", "risposte"});
    for (int k = 10; k < 13; ++k)
        registro->scrittore().accoda(risposta(ugo, k));
    QVERIFY(registro->scrittore().svuota(5s));
    QCOMPARE(messiDaParte().size(), 2);
    QCOMPARE(conta(*registro, "SELECT count(*) FROM risposte WHERE alunno = (SELECT id FROM "
                              "alunni WHERE nome = 'Ugo')"),
             3);
    QCOMPARE(risposte(*registro).value(0).voce, QStringLiteral("voce 10"));
    QVERIFY(PasswordInsegnante::corretta(*registro, "lavagna"));
    const QString avviso = registro->avviso();
    QVERIFY2(avviso.contains(messiDaParte()[1]) && avviso.contains("gli alunni") &&
                 avviso.contains("Non si è potuto leggere: le risposte"),
             qPrintable(avviso));
    QFile secondo(dir.path() + u'/' + messiDaParte()[1]);
    QVERIFY(secondo.open(QIODevice::ReadOnly));
    QVERIFY(secondo.readAll().contains(QByteArray(4096, '\x5a')));
    registro->avvisoLetto();

    // Damaged where only the teacher's view reads (the index of the most
    // missed words): found out by the view, which shows the new file and says so.
    danneggia(registro->db(), {"risposte_per_voce"});
    registro = std::make_unique<Registro>(dir.path());
    QVERIFY(!registro->errore());
    VistaRegistro vista(*registro, nullptr);
    QCOMPARE(messiDaParte().size(), 3);
    vista.findChild<QSpinBox*>("AlmenoSbagliate")->setValue(1);
    vista.findChild<QComboBox*>("PeriodoParole")->setCurrentIndex(3); // da sempre
    QCOMPARE(vista.righeParole().size(), 2); // headers, and Ugo's one missed word
    auto* riquadro = vista.findChild<QWidget*>("AvvisoRegistro");
    QVERIFY(riquadro->isVisibleTo(&vista));
    QVERIFY(riquadro->findChild<QLabel*>()->text().contains(messiDaParte()[2]));
    riquadro->findChild<QPushButton*>()->click();
    QVERIFY(!riquadro->isVisibleTo(&vista));
    QVERIFY(registro->avviso().isEmpty());

    // Damaged where no write and no reading at opening goes (the settings'
    // pages): the writer's check before its first write of the run finds
    // it, and the answer goes into a new file with the pupils.
    danneggia(registro->db(), {"impostazioni"});
    registro = std::make_unique<Registro>(dir.path());
    QCOMPARE(messiDaParte().size(), 3);
    registro->scrittore().accoda(risposta(ugo, 50));
    QVERIFY(registro->scrittore().svuota(5s));
    QCOMPARE(messiDaParte().size(), 4);
    QCOMPARE(conta(*registro, "SELECT count(*) FROM risposte_con_voci WHERE voce = 'voce 50'"), 1);
}

void RegisterTest::chiGiocaAfterAvvioOnceAClassIsImported() {
    TestEnvironment env;
    env.useShippedLists();
    env.state.cartellaRegistro = env.folder() + "/registro";
    auto registroDi = [&env](const QString& alunno) {
        auto hook = std::make_unique<RegistroProgramma>(alunno);
        Navigazione::impostaRegistro(hook.get());
        return hook;
    };
    auto avvio = [&env] {
        auto* start = new FormAvvio(env.state);
        start->show();
        start->findChild<QPushButton*>("BottoneAvvio")->click();
        QApplication::processEvents();
        return TestEnvironment::visibleWindows().value(0);
    };
    // No class: "Avvio" leads to the menu, and no file is made or read.
    auto hook = registroDi({});
    const auto senzaRegistro = qScopeGuard([&env] {
        env.state.registrazione.reset();
        Navigazione::impostaRegistro(nullptr);
    });
    QCOMPARE(avvio()->objectName(), QStringLiteral("FormMenu"));
    QVERIFY(!QFile::exists(env.state.cartellaRegistro));
    QVERIFY(!env.state.registrazione);
    const auto rigaDelMenu = [] {
        const auto* riga =
            TestEnvironment::visibleWindows().value(0)->findChild<QLabel*>("EtichettaRegistro");
        return riga ? riga->text() : QStringLiteral("(nessuna)");
    };
    QCOMPARE(rigaDelMenu(), QStringLiteral("(nessuna)"));
    QVERIFY(!TestEnvironment::visibleWindows().value(0)->findChild<QPushButton*>(
        "BottoneCambiaAlunno"));

    // A class list as a spreadsheet saves it: Latin-1, a quoted comma.
    const QString elenco = env.folder() + "/classi.csv";
    QFile file(elenco);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("3ª A, Luca\n3ª A, \"Mattia, detto Matti\"\n4ª B, Noè\n3ª A, Luca\n")
                   .toLatin1());
    file.close();
    EsitoImportazione esito = importaClassi(hook->registro(env.state), elenco);
    QVERIFY2(esito.ok, qPrintable(esito.messaggio));
    QCOMPARE(esito.classiNuove, 2);
    QCOMPARE(esito.alunniNuovi, 3);
    QCOMPARE(esito.giaPresenti, 1);
    QVERIFY(!importaClassi(hook->registro(env.state), env.folder() + "/nessuno.csv").ok);

    TestEnvironment::closeAllWindows();
    // A second tap on "Avvio", a second apart, reaching the start screen
    // after the first has closed it (the program was busy): one question.
    {
        auto* start = new FormAvvio(env.state);
        start->show();
        auto* bottone = start->findChild<QPushButton*>("BottoneAvvio");
        for (const quint64 quando : {1000, 2000})
            for (const QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                QMouseEvent evento(
                    tipo, QPointF(5, 5), bottone->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                    tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
                evento.setTimestamp(quando);
                QApplication::sendEvent(bottone, &evento);
            }
        QApplication::processEvents();
        QCOMPARE(TestEnvironment::visibleWindows().size(), 1);
        QCOMPARE(TestEnvironment::visibleWindows()[0]->objectName(), QStringLiteral("ChiGioca"));
        TestEnvironment::closeAllWindows();
    }
    QWidget* chi = avvio();
    QCOMPARE(chi->objectName(), QStringLiteral("ChiGioca"));
    QCOMPARE(chi->windowTitle(), QStringLiteral("Vocario – Chi gioca?"));
    QVERIFY(chi->findChild<QPushButton*>("Classe(1)"));
    QCOMPARE(chi->findChild<QPushButton*>("Alunno(0)")->accessibleName(), QStringLiteral("Luca"));
    QCOMPARE(chi->findChild<QPushButton*>("Alunno(1)")->text(),
             QStringLiteral("Mattia, detto Matti"));
    chi->findChild<QPushButton*>("Classe(1)")->click();
    QCOMPARE(chi->findChild<QPushButton*>("Alunno(0)")->text(), QStringLiteral("Noè"));
    QVERIFY(!chi->findChild<QPushButton*>("Alunno(1)"));
    QTest::keyClick(chi->findChild<QPushButton*>("Alunno(0)"), Qt::Key_Return);
    QApplication::processEvents();
    QCOMPARE(TestEnvironment::visibleWindows().value(0)->objectName(), QStringLiteral("FormMenu"));
    QVERIFY(env.state.registrazione);

    // The last class chosen comes first next time; "Ospite" records nothing.
    TestEnvironment::closeAllWindows();
    chi = avvio();
    QCOMPARE(chi->findChild<QPushButton*>("Alunno(0)")->text(), QStringLiteral("Noè"));
    chi->findChild<QPushButton*>("Ospite")->click();
    QVERIFY(!env.state.registrazione);

    // A class of 25 on a 1024x600 screen, in the whole screen and in the
    // start screen's room there: every name whole (a long one on two lines
    // where one would not hold it), every button on show.
    Classe grande{.id = 9, .nome = "5ª C"};
    for (int k = 0; k < 25; ++k)
        grande.alunni.append({.id = 100 + k, .nome = QStringLiteral("Alunno numero %1").arg(k)});
    grande.alunni[7].nome = "Mattia, detto Matti";
    auto* piena = new FinestraChiGioca({grande}, {}); // deleted when closed
    piena->show();
    for (const QSize schermo : {QSize(1024, 600), QSize(696, 600)}) {
        piena->resize(schermo);
        QApplication::processEvents();
        QVERIFY(piena->minimumSizeHint().height() <= 600);
        for (int k = 0; k < 25; ++k) {
            auto* b = piena->findChild<QPushButton*>(QStringLiteral("Alunno(%1)").arg(k));
            const QRect dove(b->mapTo(piena, QPoint(0, 0)), b->size());
            const QStringList righe = b->text().split('\n');
            QCOMPARE(righe.join(' '), grande.alunni[k].nome);
            QVERIFY2(piena->rect().contains(dove) && b->height() >= 44 &&
                         righe.size() * b->fontMetrics().lineSpacing() < b->height() - 8,
                     qPrintable(b->text()));
            for (const QString& riga : righe)
                QVERIFY2(b->fontMetrics().horizontalAdvance(riga) < b->width() - 8,
                         qPrintable(b->text()));
        }
    }
    piena->close();

    // A school of twenty classes: every class within the window's width.
    QList<Classe> scuola;
    for (int k = 0; k < 20; ++k)
        scuola.append({.id = 200 + k,
                       .nome = QStringLiteral("%1ª %2").arg(1 + k / 4).arg(QChar(u'A' + k % 4)),
                       .alunni = {{.id = 300 + k, .nome = "Alunno"}}});
    auto* scuolaIntera = new FinestraChiGioca(scuola, {});
    scuolaIntera->resize(1024, 600);
    scuolaIntera->show();
    QApplication::processEvents();
    QCOMPARE(scuolaIntera->width(), 1024);
    for (int k = 0; k < 20; ++k) {
        const auto* classe =
            scuolaIntera->findChild<QPushButton*>(QStringLiteral("Classe(%1)").arg(k));
        const QRect dove(classe->mapTo(scuolaIntera, QPoint()), classe->size());
        QVERIFY2(scuolaIntera->rect().contains(dove), qPrintable(classe->text()));
    }
    scuolaIntera->close();

    // `vocario --alunno`: no question.
    TestEnvironment::closeAllWindows();
    hook.reset();
    hook = registroDi("3ª a/mattia, detto matti");
    QCOMPARE(avvio()->objectName(), QStringLiteral("FormMenu"));
    QVERIFY(env.state.registrazione);
    // One name in two classes: only with its class, never another child.
    const QList<Classe> omonimi{{.id = 1, .nome = "3ª A", .alunni = {{.id = 7, .nome = "Luca"}}},
                                {.id = 2, .nome = "4ª B", .alunni = {{.id = 8, .nome = "luca"}}}};
    QVERIFY(!Registro::trovaIn(omonimi, "Luca"));
    QCOMPARE(Registro::trovaIn(omonimi, "4ª b/LUCA")->id, 8);
    QCOMPARE(Registro::classiCon(omonimi, " luca "), QStringList({"3ª A", "4ª B"}));
    // The next pupil at this PC sees whose answers these are.
    QCOMPARE(rigaDelMenu(), QStringLiteral("Gioca: Mattia, detto Matti, 3ª A"));
    // "Cambia alunno": that pupil's session ends and the question comes back.
    TestEnvironment::visibleWindows()
        .value(0)
        ->findChild<QPushButton*>("BottoneCambiaAlunno")
        ->click();
    QApplication::processEvents();
    QCOMPARE(TestEnvironment::visibleWindows().value(0)->objectName(), QStringLiteral("ChiGioca"));
    QVERIFY(!env.state.registrazione);

    // The teacher corrects a name and moves a pupil: the pupil keeps their
    // answers, and "Chi gioca?" shows the change.
    Registro& registro = hook->registro(env.state);
    const qint64 luca = registro.trovaAlunno("Luca")->id;
    registro.scrittore().accoda(risposta(luca, 1));
    QVERIFY(registro.scrittore().svuota(5s));
    auto* scheda = new SchedaClassi(registro, nullptr); // closed with the windows below
    QTreeWidget* albero = scheda->albero();
    albero->setCurrentItem(albero->topLevelItem(0)->child(0));
    QCOMPARE(scheda->rinominaScelto("  Luca   Leone "), QString());
    QCOMPARE(albero->currentItem()->text(0), QStringLiteral("Luca Leone"));
    QCOMPARE(scheda->rinominaScelto("mattia, DETTO matti"),
             QStringLiteral("Nella classe 3ª A c'è già un alunno di nome Mattia, detto Matti."));
    QCOMPARE(scheda->rinominaScelto(" "), QStringLiteral("Il nome non può essere vuoto."));
    QCOMPARE(scheda->spostaScelto("4ª B"), QString());
    QCOMPARE(albero->currentItem()->parent()->text(0), QStringLiteral("4ª B"));
    QCOMPARE(scheda->spostaScelto("3ª A"), QString());
    albero->setCurrentItem(albero->topLevelItem(0)->child(1)); // Mattia
    QCOMPARE(scheda->spostaScelto("3ª A"), QString());         // where he is: nothing to do
    QCOMPARE(scheda->rinominaScelto("luca leone"),
             QStringLiteral("Nella classe 3ª A c'è già un alunno di nome Luca Leone."));
    albero->setCurrentItem(albero->topLevelItem(1));
    QCOMPARE(scheda->rinominaScelto("3ª a"), QStringLiteral("C'è già una classe di nome 3ª A."));
    QCOMPARE(scheda->rinominaScelto("4ª B bis"), QString());
    albero->setCurrentItem(albero->topLevelItem(0)->child(0));
    QCOMPARE(scheda->spostaScelto("4ª B bis"), QString());
    QCOMPARE(registro.trovaAlunno("4ª B bis/luca leone")->id, luca);
    QCOMPARE(conta(registro, "SELECT count(*) FROM risposte WHERE alunno = (SELECT id FROM alunni "
                             "WHERE nome = 'Luca Leone')"),
             1);
    TestEnvironment::closeAllWindows();
    env.state.registrazione.reset();
    hook.reset();
    hook = registroDi({});
    chi = avvio();
    chi->findChild<QPushButton*>("Classe(1)")->click();
    QCOMPARE(chi->findChild<QPushButton*>("Classe(1)")->text(), QStringLiteral("4ª B bis"));
    QCOMPARE(chi->findChild<QPushButton*>("Alunno(0)")->text(), QStringLiteral("Luca Leone"));
    QCOMPARE(chi->findChild<QPushButton*>("Alunno(1)")->text(), QStringLiteral("Noè"));

    // A server set that cannot be used: the menu says the answers are not
    // kept, the teacher reads why, and the password is never repeated.
    TestEnvironment::closeAllWindows();
    hook.reset();
    hook = std::make_unique<RegistroProgramma>(QString(), "postgresql://pc:segreta@lab/registro");
    Navigazione::impostaRegistro(hook.get());
    QCOMPARE(avvio()->objectName(), QStringLiteral("FormMenu"));
    QCOMPARE(rigaDelMenu(), avvisoRegistroFermo());
    const QString motivo = hook->registro(env.state).errore().value_or(QString());
    QVERIFY2(motivo.contains("pc:***@lab") && !motivo.contains("segreta"), qPrintable(motivo));
}

void RegisterTest::namesThatHideOrTurnTextOrHoldASlashAreRefused_data() {
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("rifiuto"); // empty: the name is taken
    const QString non = QStringLiteral("il nome %1 non può contenere %2");
    for (const auto& [riga, classe, nome, rifiuto] :
         std::initializer_list<std::tuple<const char*, QString, QString, QString>>{
             {"slash", "3ª A", "Luca/Leone", non.arg("«Luca/Leone»", "«/»")},
             {"zero-width space", "3ª A", "Lu\u200Bca",
              non.arg("«Luca»", "un carattere invisibile (U+200B)")},
             {"right-to-left override", "3ª A", "\u202Eacul",
              non.arg("«acul»", "un carattere che cambia la direzione del testo (U+202E)")},
             {"control character", "3ª A", "Lu\u0007ca",
              non.arg("«Luca»", "un carattere di controllo (U+0007)")},
             {"slash in the class", "3ª/A", "Luca", non.arg("della classe «3ª/A»", "«/»")},
             {"accents and spaces around", "3ª A", "  Niccolò Zoë ", ""}})
        QTest::newRow(riga) << classe << nome << rifiuto;
}

// The import, the dialog and the renaming ask the same check; a refused
// list leaves nothing behind, not even its good lines.
void RegisterTest::namesThatHideOrTurnTextOrHoldASlashAreRefused() {
    QFETCH(QString, classe);
    QFETCH(QString, nome);
    QFETCH(QString, rifiuto);
    QTemporaryDir dir;
    Registro registro(dir.path());
    QFile file(dir.filePath("classi.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(("2ª B, Ada\n" + classe + "," + nome + "\n").toUtf8());
    file.close();
    const EsitoImportazione importati = importaClassi(registro, file.fileName());
    const EsitoImportazione aggiunti = aggiungiAlunni(registro, classe, "Bea\n" + nome);
    if (rifiuto.isEmpty()) {
        QVERIFY2(importati.ok && aggiunti.ok, qPrintable(importati.messaggio + aggiunti.messaggio));
        QCOMPARE(importati.alunniNuovi, 2);
        QCOMPARE(aggiunti.alunniNuovi, 1); // Bea; the other is there
        QCOMPARE(registro.trovaAlunno(classe + '/' + nome)->nome, nome.trimmed());
        return;
    }
    QCOMPARE(importati.messaggio, "Nel file classi.txt, alla riga 2, " + rifiuto +
                                      ". Le classi non sono state importate.");
    QVERIFY(!importati.ok && !aggiunti.ok);
    const QString frase = 'I' + rifiuto.mid(1) + '.';
    QCOMPARE(aggiunti.messaggio, frase);
    QVERIFY(registro.classi().isEmpty());
    const qint64 idClasse = registro.aggiungiClasse("2ª B");
    const qint64 ada = registro.aggiungiAlunno(idClasse, "Ada");
    QCOMPARE(classe.contains('/') ? ModificaAlunni::rinominaClasse(registro, idClasse, classe)
                                  : ModificaAlunni::rinominaAlunno(registro, ada, nome),
             frase);
}

void RegisterTest::aSchoolsListIsImportedAtOnceAndNamesAlikeMerge() {
    QTemporaryDir dir;
    Registro registro(dir.path());
    auto scrivi = [&dir](const QString& testo) {
        QFile file(dir.filePath("classi.txt"));
        return file.open(QIODevice::WriteOnly) && file.write(testo.toUtf8()) > 0 ? file.fileName()
                                                                                 : QString();
    };
    QString scuola;
    for (int k = 0; k < 5000; ++k)
        scuola +=
            QStringLiteral("%1ª %2, Alunno %3\n").arg(k % 5 + 1).arg(QChar(u'A' + k / 1000)).arg(k);
    const QString elenco = scrivi(scuola);
    QElapsedTimer orologio;
    orologio.start();
    const EsitoImportazione esito = importaClassi(registro, elenco);
    QVERIFY2(orologio.elapsed() < 2000, qPrintable(QString::number(orologio.elapsed())));
    QVERIFY2(esito.ok, qPrintable(esito.messaggio));
    QCOMPARE(std::tuple(esito.classiNuove, esito.alunniNuovi, esito.giaPresenti),
             std::tuple(25, 5000, 0));
    // The same names in another case are the same pupils, as --alunno reads them.
    const EsitoImportazione ancora =
        importaClassi(registro, scrivi("1ª a, ALUNNO 0\n1ª A, alunno 5\n1ª a, Alunno nuovo\n"));
    QCOMPARE(std::tuple(ancora.classiNuove, ancora.alunniNuovi, ancora.giaPresenti),
             std::tuple(0, 1, 2));
    QCOMPARE(conta(registro, "SELECT count(*) FROM alunni"), 5001);

    // A register's header row is skipped with a word; Excel's "Unicode text"
    // (UTF-16 with its mark, tabs, a comma and quotes in names) reads whole.
    const EsitoImportazione registroDiScuola =
        importaClassi(registro, scrivi("Classe;Alunno\n6ª Z;Zeno\n"));
    QVERIFY2(registroDiScuola.ok && registroDiScuola.messaggio.contains("La riga 1 («Classe; "
                                                                        "Alunno») è "
                                                                        "un'intestazione"),
             qPrintable(registroDiScuola.messaggio));
    QByteArray unicode("\xFF\xFE");
    const QString excel = "CLASSE\tNome e cognome\r\n6ª Z\tMattia, detto Matti\r\n"
                          "6ª Z\t\"Anna \"\"Nanà\"\"\"\r\n\t\r\n";
    unicode.append(reinterpret_cast<const char*>(excel.utf16()), excel.size() * 2);
    QFile file(dir.filePath("excel.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(unicode) > 0);
    file.close();
    const EsitoImportazione daExcel = importaClassi(registro, file.fileName());
    QVERIFY2(daExcel.ok && daExcel.messaggio.contains("intestazione"),
             qPrintable(daExcel.messaggio));
    QCOMPARE(std::tuple(daExcel.classiNuove, daExcel.alunniNuovi), std::tuple(0, 2));
    QStringList quinta;
    for (const Classe& c : registro.classi())
        for (const Alunno& a : c.alunni)
            if (c.nome == "6ª Z")
                quinta << a.nome;
    quinta.sort();
    QCOMPARE(quinta, QStringList({"Anna \"Nanà\"", "Mattia, detto Matti", "Zeno"}));
    QCOMPARE(conta(registro, "SELECT count(*) FROM classi WHERE lower(nome) = 'classe'"), 0);
}

void RegisterTest::exportedTextNeverRunsAsAFormulaAndNumbersStayNumbers() {
    QCOMPARE(Esportazione::csv({{"=1+1", "+39 333", "-2+3", "@SOMMA(A1)", "\t=1", "\r=1", "a=b",
                                 "-3", "-14,1", "+2", "7"}}),
             QByteArray("\xEF\xBB\xBF'=1+1;'+39 333;'-2+3;'@SOMMA(A1);\"'\t=1\";\"'\r=1\";a=b;-3;"
                        "\"-14,1\";+2;7\r\n"));
    // A pupil's name, an item and an answer as the register exports them.
    QTemporaryDir dir;
    Registro registro(dir.path() + "/registro");
    const qint64 alunno = registro.aggiungiAlunno(registro.aggiungiClasse("+3ª A"), "=1+1");
    Operazione data = risposta(alunno, 0);
    data.voce = "-2+3 / uno";
    data.dato = "@SOMMA(A1)";
    data.secondi = 14.1;
    registro.scrittore().accoda(std::move(data));
    // A word of 300 letters missed twice, for the printed summary.
    for (int k : {1, 3}) {
        Operazione lunga = risposta(alunno, k);
        lunga.quando = QDateTime::currentMSecsSinceEpoch() + k;
        lunga.voce = QString(300, u'w') + " / corta";
        registro.scrittore().accoda(std::move(lunga));
    }
    QVERIFY(registro.scrittore().svuota(5s));
    VistaRegistro vista(registro, nullptr);
    const QString risposte = dir.filePath("risposte.csv");
    const QString alunni = dir.filePath("alunni.csv");
    QVERIFY(vista.esportaRisposte(risposte) && vista.esportaCsv(alunni, vista.righeAlunni()));
    auto righe = [](const QString& csv) {
        QFile file(csv);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split("\r\n")
                                              : QStringList();
    };
    // Calc's default import splits at commas too: "14,1" stays one number,
    // and the moment is one it reads as a date.
    QCOMPARE(righe(risposte).value(1).section(';', 1),
             "'+3ª A;'=1+1;abbina-contrari;'-2+3 / uno;del programma;'@SOMMA(A1);sì;\"14,1\"");
    QVERIFY2(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$")
                 .match(righe(risposte).value(1).section(';', 0, 0))
                 .hasMatch(),
             qPrintable(righe(risposte).value(1)));
    QCOMPARE(righe(alunni).value(1).section(';', 0, 3), "'=1+1;abbina-contrari;2;1");
    // Saved as named by what, whose and when, in a folder that exists.
    QCOMPARE(Salvataggi::nomeFile({"parole-sbagliate", " +3ª A/2 ", ""}, "csv", QDate(2026, 12, 9)),
             "parole-sbagliate_3ª-A-2_2026-12-09.csv");
    QVERIFY(QFileInfo(Salvataggi::cartella()).isDir());

    // The summary wraps the long word inside its column, all of it on the
    // page, and the other columns keep their words whole.
    QVERIFY(vista.esportaPdf(dir.filePath("riassunto.pdf")));
    const QList<ParolaPdf> parole = parolePdf(dir.filePath("riassunto.pdf"));
    QVERIFY2(fuoriPagina(parole, 20).isEmpty(), qPrintable(fuoriPagina(parole, 20).join('\n')));
    qsizetype w = 0;
    for (const ParolaPdf& p : parole)
        w += p.testo.count(u'w');
    // Whole in each table that shows it (the most missed, and the review's).
    QVERIFY2(w >= 300 && w % 300 == 0, qPrintable(QString::number(w)));
    for (const char* intera : {"Sbagliate", "abbina-contrari", "Esatte"})
        QVERIFY2(std::any_of(parole.cbegin(), parole.cend(),
                             [intera](auto& p) { return p.testo.startsWith(intera); }),
                 intera);
}

void RegisterTest::mostMissedTableCsvAndDeletionOnRandomSessions() {
    QTemporaryDir dir;
    Registro registro(dir.path() + "/registro");
    const qint64 classe = registro.aggiungiClasse("2ª C");
    const Alunno anna{.id = registro.aggiungiAlunno(classe, "Anna"), .nome = "Anna"};
    const Alunno bruno{.id = registro.aggiungiAlunno(classe, "Bruno"), .nome = "Bruno"};
    for (const auto& [alunno, seme] : {std::pair{anna, 11u}, std::pair{bruno, 12u}}) {
        TestEnvironment env;
        env.useShippedLists();
        env.state.registrazione = registro.registrazionePer(alunno);
        endurance::RandomSession session(env, seme);
        const QString problema = session.run(1500);
        QVERIFY2(problema.isEmpty(), qPrintable(problema));
        TestEnvironment::closeAllWindows();
        env.state.registrazione.reset();
    }
    QVERIFY(registro.scrittore().svuota(10s));

    // Last year's slips, twice by Bruno: in the table only "da sempre".
    for (int k = 0; k < 2; ++k) {
        Operazione vecchia = risposta(bruno.id, 1);
        vecchia.quando = QDateTime::currentDateTime().addDays(-400).toMSecsSinceEpoch() + k;
        vecchia.voce = "vecchia / voce";
        registro.scrittore().accoda(std::move(vecchia));
    }
    QVERIFY(registro.scrittore().svuota(5s));

    // The table worked out again from the raw answers of this school year.
    struct Conto {
        int prove = 0, errate = 0;
        QMap<QString, int> chi; // who missed it, how often
        QSet<QString> date;     // what was answered wrong
    };
    QMap<QPair<QString, QString>, Conto> conti, diAnna;
    QSqlQuery q(registro.db());
    QVERIFY(q.exec("SELECT r.esercizio, r.voce, a.nome, r.esatta, r.dato FROM risposte_con_voci r "
                   "JOIN alunni a ON a.id = r.alunno WHERE r.voce <> 'vecchia / voce'"));
    while (q.next())
        for (auto* tutti : {&conti, &diAnna}) {
            if (tutti == &diAnna && q.value(2).toString() != "Anna")
                continue;
            Conto& c = (*tutti)[{q.value(0).toString(), q.value(1).toString()}];
            ++c.prove;
            if (!q.value(3).toBool()) {
                ++c.errate;
                ++c.chi[q.value(2).toString()];
                c.date.insert(q.value(4).toString());
            }
        }
    VistaRegistro vista(registro, nullptr);
    auto* almeno = vista.findChild<QSpinBox*>("AlmenoSbagliate");
    auto* periodo = vista.findChild<QComboBox*>("PeriodoParole");
    QCOMPARE(almeno->value(), 2); // a slip once is not a "most missed" word
    QVERIFY(periodo->currentText().startsWith("dall'inizio dell'anno scolastico"));
    for (const int soglia : {2, 1}) {
        almeno->setValue(soglia);
        const QList<QStringList> tabella = vista.righeParole();
        QCOMPARE(tabella.first(), QStringList({"Voce", "Esercizio", "Prove", "Sbagliate", "Alunni",
                                               "Chi l'ha sbagliata", "Ultima volta"}));
        int attese = 0;
        for (const Conto& c : std::as_const(conti))
            attese += c.errate >= soglia;
        QVERIFY(attese > 10);
        QCOMPARE(tabella.size() - 1, attese);
        int prima = INT_MAX;
        bool dueAlunni = false;
        for (const QStringList& riga : tabella.mid(1)) {
            const Conto c = conti.value({riga[1], riga[0]});
            QCOMPARE(riga[2].toInt(), c.prove);
            QCOMPARE(riga[3].toInt(), c.errate);
            QCOMPARE(riga[4].toInt(), int(c.chi.size()));
            // Names, most misses first: "Bruno (3); Anna".
            QStringList chi = c.chi.keys();
            std::stable_sort(chi.begin(), chi.end(),
                             [&c](auto& a, auto& b) { return c.chi.value(a) > c.chi.value(b); });
            for (QString& nome : chi)
                if (c.chi.value(nome) > 1)
                    nome += QStringLiteral(" (%1)").arg(c.chi.value(nome));
            QCOMPARE(riga[5], chi.join("; "));
            QVERIFY(riga[3].toInt() <= prima); // most missed first
            prima = riga[3].toInt();
            dueAlunni |= c.chi.size() == 2;
        }
        QVERIFY(dueAlunni);
        QVERIFY(!tabella.contains(QStringList{}) &&
                std::none_of(tabella.cbegin(), tabella.cend(),
                             [](auto& riga) { return riga[0] == "vecchia / voce"; }));
    }
    const int sbagliateQuestAnno = vista.righeParole().size() - 1;
    periodo->setCurrentIndex(periodo->findText("da sempre"));
    const QList<QStringList> daSempre = vista.righeParole();
    QCOMPARE(daSempre.size() - 1, sbagliateQuestAnno + 1);
    QVERIFY(std::any_of(daSempre.cbegin(), daSempre.cend(), [](auto& riga) {
        return riga.mid(0, 6) ==
               QStringList({"vecchia / voce", "abbina-contrari", "2", "2", "1", "Bruno (2)"});
    }));
    periodo->setCurrentIndex(0);
    const QList<QStringList> tabella = vista.righeParole();

    // Anna's window: named, her wrong answers and no column of ones, rows
    // in the order of her misses with no sort arrow claiming otherwise.
    std::unique_ptr<QDialog> finestra(vista.paroleDellAlunno(anna.id, "Anna"));
    QCOMPARE(finestra->objectName(), QStringLiteral("ParoleDellAlunno"));
    QCOMPARE(finestra->windowTitle(), QStringLiteral("Vocario – Parole sbagliate da Anna (2ª C)"));
    auto* suaTabella = finestra->findChild<QTableView*>();
    const QList<QStringList> sue =
        TabelleVista::righeDi(qobject_cast<QStandardItemModel*>(suaTabella->model()));
    QCOMPARE(sue.first(), QStringList({"Voce", "Esercizio", "Prove", "Sbagliate", "Risposte date",
                                       "Ultima volta"}));
    int sueAttese = 0, primaSua = INT_MAX;
    for (const Conto& c : std::as_const(diAnna))
        sueAttese += c.errate > 0;
    QCOMPARE(sue.size() - 1, sueAttese);
    for (const QStringList& riga : sue.mid(1)) {
        const Conto c = diAnna.value({riga[1], riga[0]});
        QCOMPARE(riga[3].toInt(), c.errate);
        QVERIFY(c.errate <= primaSua);
        primaSua = c.errate;
        QSet<QString> date;
        for (const QString& data : riga[4].split("; "))
            date.insert(data.section(QRegularExpression(" \\(\\d+\\)$"), 0, 0));
        QCOMPARE(date, c.date);
    }
    QCOMPARE(suaTabella->horizontalHeader()->sortIndicatorSection(), -1);
    QTest::mouseClick(suaTabella->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(suaTabella->horizontalHeader()->sectionViewportPosition(3) + 5, 5));
    QCOMPARE(suaTabella->horizontalHeader()->sortIndicatorSection(), 3);

    // "Progressi": each week at its date, a gap for the weeks between; the
    // last sixteen weeks up to the last one played.
    const QDate lunedi(2026, 9, 14);
    QList<Interrogazioni::Settimana> settimane;
    for (const int dopo : {0, 1, 4, 30, 33, 45})
        settimane.append({.lunedi = lunedi.addDays(7 * dopo), .risposte = 5, .esatte = 2});
    QList<std::pair<int, int>> posti;
    for (const GraficoProgressi::Posto& posto : GraficoProgressi::posti(settimane))
        posti.append({posto.indice, posto.di});
    QCOMPARE(posti, (QList<std::pair<int, int>>{{0, 16}, {3, 16}, {15, 16}}));
    QCOMPARE(GraficoProgressi::posti(settimane.mid(0, 3)).last().indice, 4);
    const QList<QStringList> alunni = vista.righeAlunni();
    QVERIFY(alunni.size() > 2);
    QCOMPARE(alunni[1][0], QStringLiteral("Anna"));

    // The CSV: a byte-order mark, ';', CR LF, quotes where needed, UTF-8.
    const QString csv = dir.path() + "/parole.csv";
    QVERIFY(vista.esportaCsv(csv, tabella));
    QFile letto(csv);
    QVERIFY(letto.open(QIODevice::ReadOnly));
    const QByteArray byte = letto.readAll();
    QVERIFY(byte.startsWith("\xEF\xBB\xBFVoce;Esercizio;Prove;Sbagliate;Alunni;Chi l'ha "
                            "sbagliata;Ultima volta\r\n"));
    QCOMPARE(byte.count("\r\n"), tabella.size());
    QCOMPARE(Esportazione::csv({{"a;b", "c\"d", "è"}}),
             QByteArray("\xEF\xBB\xBF\"a;b\";\"c\"\"d\";\xC3\xA8\r\n"));
    const QString tutte = dir.path() + "/risposte.csv";
    QVERIFY(vista.esportaRisposte(tutte));
    // The summary as a PDF, read back: title, headers on every page of the
    // table, every word of every missed item, accents as they are.
    QVERIFY(vista.esportaPdf(dir.path() + "/riassunto.pdf"));
    const QStringList pagine = testoDelPdf(dir.path() + "/riassunto.pdf");
    QVERIFY2(pagine.size() > 2, qPrintable(QString::number(pagine.size())));
    const QString tutto = pagine.join(u' ').simplified();
    for (const char* atteso : {"Registro della classe 2ª C", "Parole più sbagliate",
                               "Alunni ed esercizi", "Esatte al primo tentativo", "Anna", "Bruno"})
        QVERIFY2(tutto.contains(QString::fromUtf8(atteso)), atteso);
    // Every page of the words table has its headers; the review's tables follow.
    const qsizetype paginaAlunni = pagine.indexOf(QRegularExpression("(?s).*Alunni ed esercizi.*"));
    QVERIFY(paginaAlunni > 0);
    for (const QString& pagina : pagine.mid(0, paginaAlunni))
        QVERIFY2(pagina.contains("Voce") && pagina.contains("Sbagliate"), qPrintable(pagina));
    for (const QStringList& riga : tabella.mid(1))
        for (const QString& parola : riga[0].split(QRegularExpression("[ /]+")))
            QVERIFY2(tutto.contains(parola), qPrintable(parola));
    // The same drawn for a printer (a PDF printer here: no dialog).
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setOutputFormat(QPrinter::PdfFormat);
    stampante.setOutputFileName(dir.path() + "/stampa.pdf");
    QVERIFY(Esportazione::stampa(&stampante, "Registro della classe 2ª C",
                                 {{"Parole più sbagliate", tabella}}));
    QCOMPARE(testoDelPdf(dir.path() + "/stampa.pdf").join(u' ').simplified().left(60),
             tutto.left(60));

    // A pupil deleted leaves no row behind; the other's stay.
    const int diBruno = conta(registro, "SELECT count(*) FROM risposte WHERE alunno = 2");
    QVERIFY(diBruno > 0);
    QVERIFY(registro.eliminaAlunno(anna.id));
    QCOMPARE(conta(registro, "SELECT count(*) FROM risposte WHERE alunno = 1"), 0);
    QCOMPARE(conta(registro, "SELECT count(*) FROM sessioni WHERE alunno = 1"), 0);
    QCOMPARE(conta(registro, "SELECT count(*) FROM risposte"), diBruno);
    // Every class's answers go, as many as the dialog counted beforehand.
    const Alunno altro{.id = registro.aggiungiAlunno(registro.aggiungiClasse("3ª D"), "Ugo")};
    registro.scrittore().accoda(risposta(altro.id, 0));
    QVERIFY(registro.scrittore().svuota(5s));
    // Bruno's two of last year, and Ugo's of 2023.
    QCOMPARE(registro.contaPrimaDi(QDate::currentDate().addDays(-399)), 3);
    QCOMPARE(registro.contaPrimaDi(QDate::currentDate().addDays(1)), diBruno + 1);
    {
        // Another program holding the file: nothing deleted, and said so.
        QSqlDatabase altra = QSqlDatabase::addDatabase("QSQLITE", "blocca");
        altra.setDatabaseName(registro.percorsoFile());
        QVERIFY(altra.open() && QSqlQuery(altra).exec("BEGIN EXCLUSIVE"));
        QCOMPARE(registro.eliminaPrimaDi(QDate::currentDate().addDays(1)), -1);
        QSqlQuery(altra).exec("ROLLBACK");
        altra.close();
    }
    QSqlDatabase::removeDatabase("blocca");
    QCOMPARE(registro.contaPrimaDi(QDate::currentDate().addDays(1)), diBruno + 1);
    QVERIFY(registro.eliminaPrimaDi(QDate::currentDate().addDays(1)) == diBruno + 1);
    QCOMPARE(registro.contaPrimaDi(QDate::currentDate().addDays(1)), 0);
    QCOMPARE(conta(registro, "SELECT count(*) FROM risposte"), 0);
}

void RegisterTest::reviewSwitchedPerClassAndEachPupilsWordsInTheViewAndItsExports() {
    QTemporaryDir dir;
    Registro registro(dir.path() + "/registro");
    const qint64 quarta = registro.aggiungiClasse("4ª A");
    const Alunno anna{registro.aggiungiAlunno(quarta, "Anna"), "Anna", "4ª A"};
    const Alunno bruno{registro.aggiungiAlunno(quarta, "Bruno"), "Bruno", "4ª A"};
    const Alunno carlo{registro.aggiungiAlunno(registro.aggiungiClasse("4ª B"), "Carlo"), "Carlo",
                       "4ª B"};
    // The class dialog's switch: on by default, off for 4ª B alone, shown
    // for a pupil's class too, and what the PCs deal by.
    SchedaClassi scheda(registro, nullptr);
    scheda.albero()->setCurrentItem(scheda.albero()->topLevelItem(1));
    QVERIFY(scheda.ripasso()->isChecked());
    QVERIFY(scheda.impostaRipassoScelto(false).isEmpty());
    QVERIFY(!scheda.ripasso()->isChecked() && scheda.ripasso()->isEnabled());
    scheda.albero()->setCurrentItem(scheda.albero()->topLevelItem(0)->child(0));
    QVERIFY(scheda.ripasso()->isChecked());
    QVERIFY(!registro.classiPerChiGioca()[1].ripasso && registro.classiPerChiGioca()[0].ripasso);
    QVERIFY(!registrazioneConRipasso(registro, carlo)->ripasso("abbina-contrari"));
    QVERIFY(registrazioneConRipasso(registro, anna)->ripasso("abbina-contrari"));

    // Anna misses a pair twice (right at the third answer), is right when it
    // comes back, the next day and after 2, 4, 8 and 16 days: learnt; a
    // second pair she misses last.
    // Bruno misses one that reads as a formula; Carlo is right once.
    const QDateTime inizio(QDate::currentDate().addDays(-40), QTime(10, 0));
    int minuti = 0;
    const auto dai = [&](const Alunno& chi, int giorno, const char* voce, bool esatta) {
        registro.scrittore().accoda(
            {.id = Operazione::nuovoId(),
             .quando = inizio.addDays(giorno).addSecs(60 * ++minuti).toMSecsSinceEpoch(),
             .alunno = chi.id,
             .esercizio = "abbina-contrari",
             .voce = voce,
             .elenco = "programma",
             .dato = "x",
             .esatta = esatta});
    };
    dai(anna, 0, "alto / basso", false);
    dai(anna, 0, "alto / basso", false);
    for (int giorno : {0, 0, 1, 3, 7, 15, 31})
        dai(anna, giorno, "alto / basso", true);
    dai(anna, 31, "caldo / freddo", false);
    dai(bruno, 2, "=1+1 / due", false);
    dai(carlo, 2, "alto / basso", true);
    QVERIFY(registro.scrittore().svuota(10s));

    VistaRegistro vista(registro, nullptr);
    const QList<QStringList> alunni = vista.righeRipassoAlunni();
    QCOMPARE(alunni, (QList<QStringList>{
                         {"Alunno", "Esercizio", "In ripasso", "Imparate", "Parole in ripasso",
                          "Parole imparate"},
                         {"Anna", "abbina-contrari", "1", "1", "caldo / freddo", "alto / basso"},
                         {"Bruno", "abbina-contrari", "1", "0", "=1+1 / due", ""}}));
    // The class's missed words, most missed first: learnt since, or not.
    const QList<QStringList> parole = vista.righeRipassoParole();
    QCOMPARE(parole.size(), 4);
    QCOMPARE(parole[1], (QStringList{"alto / basso", "abbina-contrari", "1", "0", "1"}));
    QCOMPARE(parole[3], (QStringList{"caldo / freddo", "abbina-contrari", "1", "1", "0"}));
    // The CSV as the other tables', a formula shown as text; the summary.
    QVERIFY(Esportazione::csv(alunni).contains("\r\nBruno;abbina-contrari;1;0;'=1+1 / due;\r\n"));
    // Printed, a long list is cut and says how many more the CSV has.
    RipassoVista::Classe lunga{.alunni = {{.nome = "Dario", .inRipasso = QStringList(25, "x")}}};
    QCOMPARE(RipassoVista::righeAlunniPerStampa(lunga, 2).value(1),
             (QStringList{"Dario", "", "25", "0", "x; x … e altre 23 (tutte nel CSV)", ""}));
    QVERIFY(vista.esportaPdf(dir.path() + "/riassunto.pdf"));
    const QString pdf = testoDelPdf(dir.path() + "/riassunto.pdf").join(u' ').simplified();
    for (const char* atteso : {"Ripasso degli alunni", "Ripasso delle parole più sbagliate",
                               "Parole imparate", "caldo / freddo"})
        QVERIFY2(pdf.contains(QString::fromUtf8(atteso)), atteso);
    vista.scegliClasse(1);
    QCOMPARE(vista.righeRipassoAlunni().value(1).mid(0, 4),
             (QStringList{"Carlo", "abbina-contrari", "1", "0"}));
}

void RegisterTest::teachersPasswordIsASaltedPbkdf2Hash() {
    const QByteArray sale = "0123456789abcdef";
    QCOMPARE(
        PasswordInsegnante::pbkdf2("maestra", sale, 1000, 32),
        QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, "maestra", sale, 1000, 32));
    QCOMPARE(PasswordInsegnante::pbkdf2("è", sale, 3, 50),
             QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, "è", sale, 3, 50));
    QTemporaryDir dir;
    Registro registro(dir.path());
    QVERIFY(!PasswordInsegnante::impostata(registro));
    QVERIFY(PasswordInsegnante::imposta(registro, "lavagna"));
    const QString prima = registro.impostazione("password");
    QVERIFY(!prima.contains("lavagna"));
    QVERIFY(PasswordInsegnante::corretta(registro, "lavagna"));
    QVERIFY(!PasswordInsegnante::corretta(registro, "lavagnA"));
    QVERIFY(PasswordInsegnante::imposta(registro, "lavagna"));
    QVERIFY(registro.impostazione("password") != prima); // a new salt each time
    QVERIFY(PasswordInsegnante::azzera(registro));
    QVERIFY(!PasswordInsegnante::impostata(registro));
}

void RegisterTest::wrongGuessesWaitLongerAndOnlyTheRecoveryKeyRemovesThePassword() {
    using PasswordInsegnante::attesaDopo;
    using PasswordInsegnante::attesaRimasta;
    using Esito = PasswordInsegnante::Prova::Esito;
    QList<std::chrono::milliseconds> attese;
    for (int sbagliate : {0, 1, 2, 3, 4, 5, 6, 7, 1000})
        attese << attesaDopo(sbagliate);
    QCOMPARE(attese, (QList<std::chrono::milliseconds>{0s, 1s, 2s, 4s, 8s, 16s, 30s, 30s, 30s}));

    QTemporaryDir dir;
    auto registro = std::make_unique<Registro>(dir.path());
    QDateTime adesso = QDateTime::currentDateTimeUtc();
    const PasswordInsegnante::Orologio orologio = [&adesso] { return adesso; };
    // Runs `passi` on the dialog `nome` once it is open; a failed check closes it.
    const auto quandoAperta = [](const QString& nome, std::function<void(QDialog*)> passi) {
        QTimer::singleShot(0, [nome, passi] {
            QDialog* finestra = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->objectName() == nome)
                    finestra = qobject_cast<QDialog*>(w);
            const auto chiudi = qScopeGuard([finestra] {
                if (finestra && finestra->isVisible())
                    finestra->reject();
            });
            QVERIFY2(finestra, qPrintable(nome));
            passi(finestra);
        });
    };
    const auto ok = [](QDialog* d) {
        return d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    };
    const auto prova = [&](QDialog* porta, const QString& password) {
        porta->findChild<QLineEdit*>("Password")->setText(password);
        ok(porta)->click();
        return porta->findChild<QLabel*>("Messaggio")->text();
    };
    // The timer's turn comes now, the clock moved on by `quanto`.
    const auto passano = [&](QDialog* porta, std::chrono::milliseconds quanto) {
        adesso = adesso.addMSecs(quanto.count());
        auto* riprova = porta->findChild<QTimer*>("Riprova");
        QVERIFY(riprova->isActive() && riprova->interval() <= 1000);
        riprova->start(0);
        QTest::qWait(20);
    };

    // Chosen: the key is shown once, and kept only as a salted hash.
    QString chiave;
    quandoAperta("AccessoRegistro", [&](QDialog* porta) {
        porta->findChild<QLineEdit*>("Conferma")->setText("lavagna");
        quandoAperta("ChiaveDiRecupero", [&](QDialog* mostrata) {
            chiave = mostrata->findChild<QLabel*>("Chiave")->text();
            mostrata->accept();
        });
        QCOMPARE(prova(porta, "lavagna"), QString());
    });
    QVERIFY(AccessoInsegnante::chiedi(*registro, nullptr, orologio));
    QVERIFY2(
        QRegularExpression("^[2-9A-HJ-NP-Z]{4}(-[2-9A-HJ-NP-Z]{4}){3}$").match(chiave).hasMatch(),
        qPrintable(chiave));
    QVERIFY(registro->impostazione("chiave-di-recupero").startsWith("pbkdf2-sha256$100000$"));
    QSqlQuery tutte(registro->db());
    QVERIFY(tutte.exec("SELECT group_concat(valore, ' ') FROM impostazioni") && tutte.next());
    QVERIFY(!tutte.value(0).toString().contains(QString(chiave).remove(u'-')));
    QVERIFY(!tutte.value(0).toString().contains(chiave));

    // Each wrong guess waits longer, OK disabled meanwhile; the key is not shown again.
    bool chiaveDiNuovo = false;
    quandoAperta("AccessoRegistro", [&](QDialog* porta) {
        QCOMPARE(prova(porta, "lavagnA"),
                 QStringLiteral("Password sbagliata. Si può riprovare tra 1 secondo."));
        QVERIFY(!ok(porta)->isEnabled());
        passano(porta, 1s);
        QVERIFY(ok(porta)->isEnabled());
        QCOMPARE(prova(porta, "gessetto"),
                 QStringLiteral("Password sbagliata. Si può riprovare tra 2 secondi."));
        passano(porta, 1s);
        QCOMPARE(porta->findChild<QLabel*>("Messaggio")->text(),
                 QStringLiteral("Password sbagliata. Si può riprovare tra 1 secondo."));
        QVERIFY(!ok(porta)->isEnabled());
        porta->reject();
    });
    QVERIFY(!AccessoInsegnante::chiedi(*registro, nullptr, orologio));

    // Restarting keeps the wait, even for the right password, in the dialog too.
    registro = std::make_unique<Registro>(dir.path());
    QCOMPARE(attesaRimasta(*registro, adesso), 1s);
    QCOMPARE(PasswordInsegnante::provaPassword(*registro, "lavagna", adesso).esito, Esito::Presto);
    quandoAperta("AccessoRegistro", [&](QDialog* porta) {
        QVERIFY(!ok(porta)->isEnabled());
        passano(porta, 1s);
        QVERIFY(ok(porta)->isEnabled());
        QTimer::singleShot(0, [&] {
            if (QWidget* w = QApplication::activeModalWidget();
                w && w->objectName() == "ChiaveDiRecupero") {
                chiaveDiNuovo = true;
                w->close();
            }
        });
        prova(porta, "lavagna");
    });
    QVERIFY(AccessoInsegnante::chiedi(*registro, nullptr, orologio));
    QVERIFY(!chiaveDiNuovo);
    // The right one started the count again.
    QCOMPARE(PasswordInsegnante::provaPassword(*registro, "x", adesso).attesa, 1s);
    adesso = adesso.addSecs(1);

    // --azzera-password: without the key, with a mistyped or wrong one, the password stays.
    QString uscita, errori;
    QTextStream flussoUscita(&uscita), flussoErrori(&errori);
    QStringList ingresso;
    const AzzeraPassword::Canali canali{
        .uscita = flussoUscita, .errori = flussoErrori, .leggiRiga = [&ingresso] {
            return ingresso.isEmpty() ? QString() : ingresso.takeFirst();
        }};
    const auto azzera = [&](const QString& daRiga, bool conferma = false) {
        uscita.clear();
        errori.clear();
        return AzzeraPassword::esegui(*registro, {.chiave = daRiga, .conferma = conferma}, canali,
                                      adesso);
    };
    QCOMPARE(azzera({}, true), 1);
    QVERIFY2(errori.contains("serve la chiave di recupero"), qPrintable(errori));
    QCOMPARE(azzera("K7QF-9M2D"), 2);
    QString sbagliata = chiave;
    sbagliata[0] = sbagliata[0] == u'K' ? u'M' : u'K';
    QCOMPARE(azzera(sbagliata), 1);
    QVERIFY2(errori.contains("non è quella giusta") && errori.contains("tra 2 secondi"),
             qPrintable(errori));
    ingresso << chiave;
    QCOMPARE(azzera({}), 1);
    QVERIFY2(errori.contains("troppe prove"), qPrintable(errori));
    QCOMPARE(ingresso.size(), 1); // refused before the key was asked for
    QVERIFY(PasswordInsegnante::corretta(*registro, "lavagna"));
    // The right key, typed in small letters with spaces: removed, data kept.
    adesso = adesso.addSecs(2);
    ingresso = {QString(chiave).toLower().replace(u'-', u' ')};
    QCOMPARE(azzera({}), 0);
    QVERIFY(uscita.contains("è stata tolta"));
    QVERIFY(!PasswordInsegnante::impostata(*registro));
    QVERIFY(!PasswordInsegnante::haChiaveDiRecupero(*registro));
    QCOMPARE(attesaRimasta(*registro, adesso), 0s);
    QCOMPARE(azzera({}), 0);
    QVERIFY(uscita.contains("nulla da togliere"));

    // A password of a version that made no key: only with --conferma, after a warning.
    QVERIFY(PasswordInsegnante::imposta(*registro, "lavagna"));
    QVERIFY(QSqlQuery(registro->db())
                .exec("DELETE FROM impostazioni WHERE chiave = 'chiave-di-recupero'"));
    QCOMPARE(azzera(chiave), 1);
    QVERIFY2(errori.contains("--conferma") && errori.contains("sqlite3"), qPrintable(errori));
    QVERIFY(PasswordInsegnante::impostata(*registro));
    QCOMPARE(azzera({}, true), 0);
    QVERIFY(errori.contains("attenzione") && uscita.contains("è stata tolta"));
    QVERIFY(!PasswordInsegnante::impostata(*registro));
}

// The teacher gives a class its own «contrari» from "Elenchi della classe":
// a folder with an error gives nothing; the class's pupils read it before
// the PC's lists, the other class the program's; a list replaced keeps the
// version its answers were given on; going back leaves nothing behind.
void RegisterTest::aClassesOwnListsComeFirstForItsPupilsKeepTheirVersionsAndGoBack() {
    QTemporaryDir cartella;
    Registro registro(cartella.filePath("registro"));
    const qint64 classe = registro.aggiungiClasse("2ª C");
    QVERIFY(classe && registro.aggiungiAlunno(classe, "Ada"));
    QVERIFY(registro.aggiungiAlunno(registro.aggiungiClasse("5ª C"), "Bea"));
    QFile programma(QStringLiteral(VOCARIO_SOURCE_DIR "/testi/contrari.txt"));
    QVERIFY(programma.open(QIODevice::ReadOnly));
    const QByteArray delProgramma = programma.readAll();
    auto daiLaPrima = [&](const QByteArray& coppia) {
        QDir(cartella.path()).mkpath("sue");
        QFile suo(cartella.filePath("sue/contrari.txt"));
        suo.open(QIODevice::WriteOnly);
        suo.write(coppia + '\n' + delProgramma);
        suo.close();
    };
    FinestraElenchiClasse finestra(registro, classe, "2ª C", nullptr);
    const ElenchiClasse::Esito guasti =
        finestra.daiDa(VOCARIO_SOURCE_DIR "/tests/data/elenchi-guasti");
    QVERIFY(!guasti.ok && guasti.messaggio.contains("contrari.txt"));
    QVERIFY(ElenchiClasse::attuali(registro.db(), classe).isEmpty());

    AppState stato;
    stato.cartellaProgramma = VOCARIO_SOURCE_DIR;
    auto primaCoppia = [&](const QString& alunno) {
        stato.registrazione = registro.registrazionePer(*registro.trovaAlunno(alunno));
        return CartelleElenchi::lettoreElenchi(stato).read("contrari.txt", 2, 500).records.value(0);
    };
    auto risponde = [&](const QString& voce) {
        stato.registrazione->risposta({.esercizio = "abbina-contrari",
                                       .voce = voce,
                                       .file = "contrari.txt",
                                       .dato = "x",
                                       .esatta = false});
    };
    for (const char* coppia : {"zenit, nadir", "prima, dopo"}) {
        daiLaPrima(coppia);
        QVERIFY(finestra.daiDa(cartella.filePath("sue")).ok);
        QCOMPARE(primaCoppia("Ada").join(", "), coppia);
        risponde(QString::fromUtf8(coppia).replace(", ", " / "));
    }
    QVERIFY2(finestra.righe().join('\n').contains("contrari.txt: della classe, versione 2 del "),
             qPrintable(finestra.righe().join("; ")));
    // A worksheet for the class, its name in any case, reads them too.
    stato.cartellaRegistro = cartella.filePath("registro");
    const ElenchiClasse::PerLaScheda scheda = ElenchiClasse::perLaScheda(stato, "2ª c");
    QCOMPARE(WordListReader(QList<WordListFolder>{{scheda.cartella, {}}})
                 .read("contrari.txt", 2, 500)
                 .records.value(0),
             QStringList({"prima", "dopo"}));
    QVERIFY(!ElenchiClasse::perLaScheda(stato, "9ª Z").errore.isEmpty());
    QCOMPARE(primaCoppia("Bea"), QStringList({"alto", "basso"}));
    QVERIFY(stato.registrazione->cartellaElenchi().isEmpty());
    QVERIFY(finestra.tornaAlProgramma().ok);
    QVERIFY(finestra.righe().join('\n').contains("contrari.txt: del programma"));
    QCOMPARE(primaCoppia("Ada"), QStringList({"alto", "basso"}));
    stato.registrazione.reset();
    QVERIFY(registro.scrittore().svuota(5s));
    QSqlQuery elenchi(registro.db());
    QVERIFY(elenchi.exec("SELECT voce || ' ' || elenco FROM risposte_con_voci ORDER BY quando"));
    QStringList dati;
    while (elenchi.next())
        dati << elenchi.value(0).toString();
    QCOMPARE(dati, QStringList({"zenit / nadir classe:contrari.txt:1",
                                "prima / dopo classe:contrari.txt:2"}));
    // The view shows one list's words: the class's, all its versions.
    const auto elenchiDelleRisposte = Interrogazioni::elenchiDelleRisposte(registro.db(), classe);
    QCOMPARE(elenchiDelleRisposte.size(), 1);
    QCOMPARE(elenchiDelleRisposte[0].second, "della classe: contrari.txt");
    for (const auto& [elenco, quante] :
         {std::pair{elenchiDelleRisposte[0].first, 2}, std::pair{QStringLiteral("programma"), 0}})
        QCOMPARE(
            Interrogazioni::paroleSbagliate(registro.db(), classe, 0, {.elenco = elenco}).size(),
            quante);
}

int main(int argc, char* argv[]) {
    // The run the "ucciso" fault kills.
    if (const QString cartella = qEnvironmentVariable("VOCARIO_GIOCA_FINO_ALLA_FINE");
        !cartella.isEmpty()) {
        QCoreApplication app(argc, argv);
        return giocaFinoAllaFine(cartella);
    }
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    RegisterTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_register.moc"
