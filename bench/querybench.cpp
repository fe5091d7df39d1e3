// The query windows over years of a building's history: 2,000 rooms, 1,000,000 settled lines,
// 150,000 receipts and 50,000 pending lines. Each window's query with its total, from the click
// to the first painted grid, against the raw engine stepping through the same two statements;
// the resident memory of the all-lines result; the report preview and PDF of a detail result of
// about 10,000 lines; the export of 65,535 rows to .xls and of every line to .xlsx; the overview
// of the building read and drawn.
//
//   bench_query [folder [plans]]   (the data set is kept in folder and reused, default a temporary
//                                   one; "plans" prints the engine's plan of each filter instead)
#include "benchsupport.h"
#include "app/overviewfigures.h"
#include "app/overviewwidget.h"
#include "common/gridexport.h"
#include "common/prompter.h"
#include "common/resultgrid.h"
#include "db/tdbhouse.h"
#include "queries/tformsfhzcx.h"
#include "queries/tformsfmxcx.h"
#include "reports/reportpreview.h"
#include "reports/reportrenderer.h"
#include "reports/statementrows.h"
#include "reports/tformsfmxbb.h"

#include <sqlcipher/sqlite3.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Runs one statement on the benchmark's connection; every generated table is filled through it.
void exec(Tdbhouse &db, const QString &sql)
{
    db.adoacccon.exec(sql);
}

// Lines run in time order over four years; each room has about 500 lines, each receipt about 7.
void generate(Tdbhouse &db)
{
    // The five inserts share one transaction, which is committed once at the end.
    exec(db, "begin");
    // Makes 2,000 rooms coded '0001' to '2000'. Every third room is let (room 3 is '已租', room 4 is
    // '空闲'). Tenants are '房客' plus i % 700, so several rooms share a tenant name, which the fkxm
    // filters in printPlans rely on.
    exec(db, "with recursive n(i) as (select 1 union all select i + 1 from n where i < 2000) "
             "insert into zf_fjb(fjbh,fjmc,fjlx,fjmj,bjts,rzjg,yzjg,dbds,sbds,czlx,fjzt,fjydzt,ksrq,dqrq,fkxm) "
             "select printf('%04d', i), '阳光公寓' || i, '单间', 20, 3, 50, 1200, 0, 0, '是', "
             "case when i % 3 = 0 then '已租' else '空闲' end, '空闲', '2024-01-01', '2024-12-31', '房客' || (i % 700) from n");
    // %1 is the number of rows. Row i falls on day i * 1460 / %1 after 2021-01-01, so the rows
    // stay in time order over four years. For 1,000,000 lines, i = 500000 gives 730 days, which is
    // 2023-01-01.
    const QString day = "date('2021-01-01', '+' || (i * 1460 / %1) || ' days')";
    // The room is (i * 7919) % 2000 + 1. Since 7919 and 2000 share no factor, each run of 2,000
    // consecutive lines touches every room once, giving 500 lines a room. Seven lines in a row
    // share one receipt number: i = 0 gives zdlsh 'SF21010100100000', room '0001' and fee '房租租金'.
    // The charge is ssje = sl * 0.6 with sl from 1 to 35.
    exec(db, QStringLiteral("with recursive n(i) as (select 0 union all select i + 1 from n where i < 999999), "
                            "d(i, r, rq) as (select i, (i * 7919) % 2000 + 1, %1 from n) "
                            "insert into zf_fjsfmxb(zdlsh,sgdh,fjbh,fjmc,fjlx,sflx,fymc,scdbsl,bcdbsl,scsbsl,bcsbsl,sl,dj,"
                            "ysfje,zkje,ssje,czy,jzrq,sfrq,nf,yf,fkiid,fkxm) "
                            "select printf('SF%02d%02d%02d001%05d', substr(rq,3,2), substr(rq,6,2), substr(rq,9,2), i / 7 % 100000), "
                            "'M' || (i / 7), printf('%04d', r), '阳光公寓' || r, '单间', "
                            "case i % 5 when 0 then '房租租金' when 1 then '电费' when 2 then '水费' when 3 then '押金' else '物业管理费' end, "
                            "case i % 5 when 0 then '房租租金' when 1 then '电费' when 2 then '水费' when 3 then '押金' else '物业管理费' end, "
                            "i % 9000, i % 9000 + 35, i % 700, i % 700 + 4, 1 + i % 35, 0.6, (1 + i % 35) * 0.6, 0, (1 + i % 35) * 0.6, "
                            "'admin', rq, rq, cast(substr(rq,1,4) as integer), cast(substr(rq,6,2) as integer), r, '房客' || (r % 700) "
                            "from d")
                 .arg(day.arg(1000000)));
    // Uses the same four-year spread and room scatter as the lines, but with one receipt number
    // per row (i % 100000). Every receipt has a fixed charge of 1250.5 less 10, which is 1240.5.
    exec(db, QStringLiteral("with recursive n(i) as (select 0 union all select i + 1 from n where i < 149999), "
                            "d(i, r, rq) as (select i, (i * 7919) % 2000 + 1, %1 from n) "
                            "insert into zf_fjsfhzb(zdlsh,sgdh,fjbh,fjmc,fjlx,ysfje,zkje,ssje,czy,jzrq,nf,yf,fkxm,fkiid) "
                            "select printf('SF%02d%02d%02d001%05d', substr(rq,3,2), substr(rq,6,2), substr(rq,9,2), i % 100000), "
                            "'M' || i, printf('%04d', r), '阳光公寓' || r, '单间', 1250.5, 10, 1240.5, 'admin', rq, "
                            "cast(substr(rq,1,4) as integer), cast(substr(rq,6,2) as integer), '房客' || (r % 700), r from d")
                 .arg(day.arg(150000)));
    // Makes 50,000 pending lines, five a receipt ('SF240301001' plus i / 5). They are dated over
    // the first 60 days of 2024, with yf alternating between 1 and 2.
    exec(db, "with recursive n(i) as (select 0 union all select i + 1 from n where i < 49999) "
             "insert into zf_fjsfmxlsb(zdlsh,sgdh,fjbh,fjmc,fjlx,sflx,fymc,scdbsl,bcdbsl,scsbsl,bcsbsl,sl,dj,ysfje,zkje,ssje,"
             "czy,jzrq,nf,yf,fkiid,fkxm) "
             "select printf('SF240301001%05d', i / 5), 'P' || i, printf('%04d', i % 2000 + 1), '阳光公寓' || (i % 2000 + 1), '单间', "
             "case i % 3 when 0 then '电费' when 1 then '水费' else '房租租金' end, "
             "case i % 3 when 0 then '电费' when 1 then '水费' else '房租租金' end, "
             "100, 120, 10, 12, 20, 0.6, 12, 0, 12, 'admin', date('2024-01-01', '+' || (i % 60) || ' days'), 2024, 1 + i % 2, "
             "i % 2000, '房客' from n");
    // Four yearly leases a room, the last running: the rental history the overview's chart reads.
    exec(db, "with recursive n(i) as (select 0 union all select i + 1 from n where i < 7999) "
             "insert into zf_fjczbakb(fjbh,fjmc,fjlx,fkiid,fkxm,ksrq,dqrq) "
             "select printf('%04d', i % 2000 + 1), '阳光公寓' || (i % 2000 + 1), '单间', i % 2000, '房客', "
             "date('2022-01-01', '+' || (i / 2000) || ' years'), date('2022-12-31', '+' || (i / 2000) || ' years') from n");
    exec(db, "commit");
}

// Answers every question with yes, swallows notices, and returns file for any save dialog. Open
// and folder dialogs come back empty and text input is declined. As a result no modal dialog stops
// a timed run.
class BenchPrompter : public Prompter
{
public:
    // The path handed to the next export; it is set before each exportGrid call.
    QString file;
    void notice(const QString &, const QString &, Icon) override {}
    bool ask(const QString &, const QString &) override { return true; }
    QString saveFile(const QString &, const QString &, const QString &) override { return file; }
    QString openFile(const QString &, const QString &, const QString &) override { return {}; }
    QString chooseFolder(const QString &, const QString &) override { return {}; }
    bool inputText(const QString &, const QString &, QString *) override { return false; }
};

// Resident and peak resident memory in MB; the peak is reset by resetPeak().
double memoryMb(const char *key)
{
    // Reads lines such as "VmHWM:  204800 kB". The rfind(key, 0) == 0 test matches the key only at
    // the line's start. stod skips the blanks and stops at " kB", and dividing by 1024 gives MB,
    // so 204800 gives 200. If the key is missing, the result is 0.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::stod(line.substr(std::string(key).size())) / 1024.0;
    return 0;
}
void resetPeak()
{
    // Writing "5" to clear_refs makes the kernel reset VmHWM to the current resident size, so the
    // next peak covers only what follows.
    std::ofstream("/proc/self/clear_refs") << "5";
}

// What any program pays at least: both statements prepared, bound, stepped to the end, every
// column of every row read once by its type.
double rawMs(Tdbhouse &db, const Statement &result, const Statement &total, const QList<QPair<QString, QVariant>> &params)
{
    // Times both statements the window ran, with the same filters.
    QElapsedTimer t;
    t.start();
    for (const Statement *q : {&result, &total}) {
        QString sql = q->sql();
        for (const auto &p : params)
            sql.replace(":" + p.first + " ", "'" + p.second.toString() + "' ");
        sqlite3_stmt *stmt = nullptr;
        const QByteArray text = sql.toUtf8();
        sqlite3_prepare_v2(db.adoacccon.handle(), text.constData(), int(text.size()), &stmt, nullptr);
        // The volatile sum keeps the compiler from dropping the column reads it exists to time.
        volatile qint64 sink = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                switch (sqlite3_column_type(stmt, c)) {
                case SQLITE_INTEGER: sink += sqlite3_column_int64(stmt, c); break;
                case SQLITE_FLOAT: sink += qint64(sqlite3_column_double(stmt, c)); break;
                case SQLITE_TEXT: sink += sqlite3_column_bytes(stmt, c); break;
                default: break;
                }
            }
        }
        sqlite3_finalize(stmt);
    }
    // Nanoseconds become milliseconds with a fraction kept.
    return t.nsecsElapsed() / 1e6;
}

// The text of the window's three boxes; an empty box filters nothing.
struct Filters {
    QString room, from, to;
};

// From the click on 查询 to the first paint of the filled grid.
double windowMs(TFormsfmxcx &w, const Filters &f)
{
    w.findChild<QLineEdit *>("roomBox")->setText(f.room);
    w.findChild<QLineEdit *>("fromDate")->setText(f.from);
    w.findChild<QLineEdit *>("toDate")->setText(f.to);
    // Closing the shared result makes the click run the query again instead of finding it open.
    dbhouse().qsfmxcx.close();
    // Flushes the paints caused by the new box texts and the close, so the watch, installed only
    // after this, sees only the paint that follows the click.
    QApplication::processEvents();
    bench::PaintWatch watch;
    w.grid()->viewport()->installEventFilter(&watch);
    QElapsedTimer t;
    t.start();
    w.findChild<QPushButton *>("spSkinButton3")->click();
    // Gives up after 60 s, so a query that never paints reports about 60,000 ms instead of
    // hanging.
    while (!watch.painted && t.elapsed() < 60000)
        QApplication::processEvents();
    w.grid()->viewport()->removeEventFilter(&watch);
    return t.nsecsElapsed() / 1e6;
}

// Each run times the window first, then replays the statements the window just prepared (qsfmxcx
// and qsum) through rawMs. The medians make one slow run irrelevant. The ratio shows what the
// window adds on top of the engine; 1.00 x would mean it adds nothing.
void compare(Tdbhouse &db, TFormsfmxcx &w, const char *what, const Filters &f, int runs)
{
    std::vector<double> window, raw;
    for (int run = 0; run < runs; ++run) {
        window.push_back(windowMs(w, f));
        // The room prefix goes to both the code and the name parameter with a trailing % ("0123"
        // becomes "0123%"). The date parameters are added only when a box was filled, matching the
        // boxes the window reads.
        QList<QPair<QString, QVariant>> params{{"fjbh", f.room + "%"}, {"fjmc", f.room + "%"}};
        if (!f.from.isEmpty())
            params << qMakePair(QStringLiteral("rq0"), QVariant(f.from));
        if (!f.to.isEmpty())
            params << qMakePair(QStringLiteral("rq1"), QVariant(f.to));
        raw.push_back(rawMs(db, db.qsfmxcx, db.qsum, params));
    }
    const double wm = bench::median(window), rm = bench::median(raw);
    std::printf("%-38s %8d lines  window %8.1f ms  raw %8.1f ms  (%.2f x)\n", what, db.qsfmxcx.recordCount(), wm, rm, wm / rm);
}

// From reading the overview's figures to the first paint of the widget with its chart.
double overviewMs()
{
    // A new widget each run, so no run reuses the previous run's layout. The fixed date keeps the
    // figures equal across runs.
    OverviewWidget overview;
    overview.resize(1280, 760);
    bench::PaintWatch watch;
    overview.installEventFilter(&watch);
    QElapsedTimer t;
    t.start();
    overview.setFigures(OverviewFigures::read(dbhouse().adoacccon, QDate(2024, 12, 15)), QDate(2024, 12, 15));
    overview.show();
    while (!watch.painted && t.elapsed() < 60000)
        QApplication::processEvents();
    return t.nsecsElapsed() / 1e6;
}

double previewMs(const Statement &q)
{
    QElapsedTimer t;
    t.start();
    // Closed as soon as it is up: by then the preview has laid out and painted every page.
    QTimer closer;
    // The timer repeats every millisecond until the preview's dialog is the active modal widget,
    // then closes it; preview returns once the dialog is closed.
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto *d = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget()))
            d->close();
    });
    closer.start(1);
    ReportPreview::preview(TFormsfmxbb::report(), statementRows(q));
    return t.nsecsElapsed() / 1e6;
}

// The engine's plan for each filter the windows append, with the boxes filled in.
void printPlans(Tdbhouse &db)
{
    // The literal prefix stands in for the room box filled with 0123. anyRoom is what an empty
    // room box yields, which matches every row.
    const QString room = "(fjbh like '0123%' or fjmc like '0123%')";
    const QString anyRoom = "(fjbh like '%' or fjmc like '%')";
    const QStringList statements = {
        "select * from zf_fjsfhzb where " + room + " order by fjbh,nf,yf",
        "select * from zf_fjsfhzb where " + anyRoom + " and jzrq>='2023-03-01' and jzrq<='2023-03-30' order by fjbh,nf,yf",
        "select * from zf_fjsfhzb where " + anyRoom + " and fkxm='房客7'",
        "select * from zf_fjsfmxb where zdlsh='SF2103010010001' and fjbh='0123' order by fjbh,nf,yf",
        "select * from zf_fjsfmxb where " + room + " order by fjbh,nf,yf",
        "select sum(ssje) from zf_fjsfmxb where " + room,
        "select * from zf_fjsfmxb where " + anyRoom + " and sfrq>='2023-03-01' and sfrq<='2023-03-30' order by fjbh,nf,yf",
        "select * from zf_fjsfmxb where " + anyRoom + " and fkxm='房客7'",
        "select * from zf_fjsfmxb where " + anyRoom + " and nf=0",
        "select * from zf_fjsfmxb where " + anyRoom + " and nf='2024' and yf='03' and fymc='电费' order by fjbh,nf,yf",
        "select * from zf_fjsfmxb where " + anyRoom + " order by fjbh,nf,yf",
        "select * from zf_fjb where " + room + " and fjzt='已租' order by iid",
        "select * from zf_fjczbakb where fjbh like '0123%' order by fjbh,ksrq",
        "select * from zf_fjczbakb where fjbh like '%' and fkxm='房客7' order by fjbh,ksrq",
        "select * from zf_fjsfmxlsb where fjbh like '0123%' and sflx='电费'",
        "select * from zf_fjsfmxlsb where fjbh like '%' and nf=2024 and yf=1 and sflx='电费'",
        "select * from zf_fjsfmxlsb where fjbh like '%' and (sflx<>'电费' and sflx<>'水费') and jzrq>='2024-01-01' and jzrq<='2024-01-30'",
        "delete from zf_fjsfmxlsb where zdlsh='SF24030100100001' and fjbh='0001'",
    };
    for (const QString &sql : statements) {
        // Each statement gets its own Statement. The plan's rows are printed by their detail
        // column, one step per line.
        Statement q(db.adoacccon, "plan");
        q.add("explain query plan " + sql);
        q.open();
        std::printf("%s\n", qPrintable(sql));
        for (int r = 0; r < q.recordCount(); ++r)
            std::printf("    %s\n", qPrintable(q.fieldAt(r, "detail").asString()));
    }
}

} // namespace

int main(int argc, char **argv)
{
    bench::useOffscreenUnlessSet();
    QApplication app(argc, argv);
    QTemporaryDir temp;
    // The trailing slash lets file names be appended directly. Without a folder argument, the
    // temporary directory and its data set go away when temp is destroyed.
    const QString folder = (argc > 1 ? QDir(argv[1]).absolutePath() : temp.path()) + '/';
    setProgramFolder(folder);
    // A folder that already holds a database skips generation, so a kept data set is reused.
    const bool fresh = schema::createDatabase(Tdbhouse::databasePath(folder));
    Tdbhouse db;
    db.openDatabase(folder);
    if (fresh) {
        QElapsedTimer t;
        t.start();
        generate(db);
        std::printf("data set generated in %.1f s\n", t.elapsed() / 1000.0);
    }
    // The plans mode exits before any window is built.
    if (argc > 2 && QByteArray(argv[2]) == "plans") {
        printPlans(db);
        return 0;
    }
    BenchPrompter prompts;
    // Every dialog of the windows now goes to prompts. Exported files are not opened afterwards,
    // so nothing outside the process joins the timings.
    setPrompter(&prompts);
    setOpenExportedFiles(false);

    auto *w = new TFormsfmxcx;
    w->resize(1280, 760);
    w->show();
    QApplication::processEvents();

    // Nine runs each for the selective filters. The all-lines case gets only three because each
    // run loads the million lines.
    compare(db, *w, "detail, room prefix 0123, all dates", {"0123", "", ""}, 9);
    compare(db, *w, "detail, 30 days", {"", "2023-03-01", "2023-03-30"}, 9);

    // Resetting the peak just before the all-lines runs makes VmHWM the peak of those runs alone.
    resetPeak();
    const double before = memoryMb("VmRSS:");
    compare(db, *w, "detail, every box empty (all lines)", {"", "", ""}, 3);
    std::printf("  resident after the all-lines result: %.0f MB (peak %.0f MB, %.0f MB before)\n", memoryMb("VmRSS:"),
                memoryMb("VmHWM:"), before);

    {
        prompts.file = folder + "export.xlsx";
        QElapsedTimer t;
        t.start();
        // Exports the all-lines grid still held from the previous compare. The printed column
        // count is the grid's column count less one.
        exportGrid(*w->grid());
        std::printf("export of all %d rows x %d columns to .xlsx:   %.0f ms (%.0f MB)\n", dbhouse().qsfmxcx.recordCount(),
                    int(w->grid()->gridColumns().size()) - 1, t.nsecsElapsed() / 1e6,
                    QFileInfo(prompts.file).size() / 1e6);
    }
    {
        prompts.file = folder + "export.xls";
        QElapsedTimer t;
        t.start();
        exportGrid(*w->grid());
        std::printf("export of 65,535 rows x %d columns:   %.0f ms\n", int(w->grid()->gridColumns().size()) - 1,
                    t.nsecsElapsed() / 1e6);
    }
    // The result is closed and the peak reset, so the next figure shows how much of the result's
    // memory is given back.
    dbhouse().qsfmxcx.close();
    resetPeak();
    std::printf("  resident with the result closed: %.0f MB\n", memoryMb("VmRSS:"));

    // At about 685 lines a day (1,000,000 over 1,460 days), the 15 days give the detail result of
    // about 10,000 lines that the preview and PDF draw.
    windowMs(*w, {"", "2022-01-01", "2022-01-15"});
    const Statement &lines = dbhouse().qsfmxcx;
    std::printf("report of %d lines: preview %.0f ms", lines.recordCount(), previewMs(lines));
    {
        QElapsedTimer t;
        t.start();
        ReportRenderer(TFormsfmxbb::report(), statementRows(lines)).writePdf(folder + "detail.pdf");
        std::printf(", PDF %.0f ms\n", t.nsecsElapsed() / 1e6);
    }

    // Nine runs of read and draw, then nine of the read alone; the difference between the medians
    // is the drawing.
    std::vector<double> overview;
    for (int run = 0; run < 9; ++run)
        overview.push_back(overviewMs());
    std::vector<double> reading;
    for (int run = 0; run < 9; ++run) {
        QElapsedTimer t;
        t.start();
        OverviewFigures::read(dbhouse().adoacccon, QDate(2024, 12, 15));
        reading.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("overview, figures read and drawn:        %.1f ms (read %.1f ms)\n", bench::median(overview),
                bench::median(reading));

    auto *summary = new TFormsfhzcx;
    summary->show();
    // Empty date boxes select every receipt. The time stops when click returns, without waiting
    // for a paint as windowMs does.
    summary->findChild<QLineEdit *>("fromDate")->setText(QString());
    summary->findChild<QLineEdit *>("toDate")->setText(QString());
    QElapsedTimer t;
    t.start();
    summary->findChild<QPushButton *>("spSkinButton3")->click();
    std::printf("summary, every receipt (%d):            %.0f ms\n", dbhouse().qhz.recordCount(), t.nsecsElapsed() / 1e6);

    w->close();
    summary->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The prompter is unset before prompts goes out of scope, so nothing is left pointing at it.
    setPrompter(nullptr);
    return 0;
}
