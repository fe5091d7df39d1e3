// Initialisation empties exactly the business tables after a dated safety copy, all or nothing;
// the purge removes only settled water and electricity lines of earlier years, all or nothing.
#include "maintenance/maintenancetest.h"
#include "support/ui.h"

#include "common/conversionerror.h"
#include "maintenance/initialisation.h"
#include "maintenance/tformxtcsh.h"

#include <QComboBox>
#include <QPointer>
#include <QRegularExpression>

namespace {

// The window is created and shown in SetUp, so every test starts with it open.
class Initialisation : public MaintenanceTest
{
protected:
    void SetUp() override
    {
        MaintenanceTest::SetUp();
        window = new TFormxtcsh;
        window->show();
    }
    // One row in every table of the schema (the delivered rows stay where they are).
    void fillEveryTable()
    {
        // Every table name is taken from the schema's create statements; static keeps one compiled
        // pattern.
        static const QRegularExpression table("create table (\\w+)");
        for (const auto &m : table.globalMatch(schema::tablesSql())) {
            const QString name = m.captured(1);
            // Column 1 of table_info is the name; iid numbers itself.
            const auto columns = rows("PRAGMA table_info(" + name + ")");
            // iid numbers itself, so the first other column receives the text x; every other
            // column must accept its default.
            const QString firstColumn = columns[0][1] == "iid" ? columns[1][1] : columns[0][1];
            exec("insert into " + name + "(" + firstColumn + ") values('x')");
            tables << name;
        }
    }
    bool closed()
    {
        deletePostedWindows();
        return window.isNull();
    }
    void addLine(const QString &table, const QString &sflx, int nf)
    {
        // sflx fills both the type and the fee name columns; the receipt, room and amount are
        // fixed.
        exec(QString("insert into %1(zdlsh,fjbh,sflx,fymc,nf,ssje) values('SF1','101','%2','%2',%3,10)")
                 .arg(table, sflx)
                 .arg(nf));
    }
    // Ordered by iid, so lines come back in insertion order.
    QList<QStringList> settledLines() const { return rows("select sflx,nf from zf_fjsfmxb order by iid"); }

    QStringList tables;
    QPointer<TFormxtcsh> window;
};

TEST_F(Initialisation, EmptiesExactlyTheNineTablesAfterASafetyCopy)
{
    fillEveryTable();
    // Nineteen tables get a row; the question is answered yes before the click.
    ASSERT_EQ(tables.size(), 19);
    prompts.answer(true);
    ui::click(window, "初始化");
    EXPECT_EQ(prompts.questions(),
              QStringList{"您确定要进行初始化吗，如果是则现有数据将全部清空，且不能恢复？"});
    EXPECT_EQ(prompts.records.first().title, "询问");
    EXPECT_EQ(prompts.notices(), QStringList{"数据清除成功！"});
    EXPECT_TRUE(closed());
    // A table is empty exactly when initialisedTables names it, and there are nine of those.
    for (const QString &t : tables)
        EXPECT_EQ(count(t) == 0, initialisedTables().contains(t)) << t.toStdString();
    EXPECT_EQ(initialisedTables().size(), 9);

    // The copy taken just before holds what was there.
    const QString copy = folder() + "backup/qmvdemo-20240305-100000.mdb";
    ASSERT_EQ(databaseFault(copy), "");
    // The safety copy, named for the moment, opens on its own Connection with the schema password
    // and still holds the one room row.
    Connection c;
    c.open(copy, schema::password);
    Statement q(c, "copy");
    q.add("select count(*) as n from zf_fjb");
    q.open();
    EXPECT_EQ(q.field("n").asInteger(), 1);
}

TEST_F(Initialisation, AFailedDeleteEmptiesNothingAndClaimsNoSuccess)
{
    fillEveryTable();
    // The trigger aborts any delete on zf_fkxxb; every table still having its row shows all the
    // deletes are undone together.
    exec("create trigger keep before delete on zf_fkxxb begin select raise(abort, 'locked'); end");
    prompts.answer(true);
    ui::click(window, "初始化");
    EXPECT_TRUE(prompts.lastNotice().startsWith("数据清除失败")) << prompts.lastNotice().toStdString();
    EXPECT_FALSE(prompts.notices().contains("数据清除成功！"));
    EXPECT_FALSE(closed());
    for (const QString &t : tables)
        EXPECT_GT(count(t), 0) << t.toStdString();
}

TEST_F(Initialisation, WithoutTheSafetyCopyNothingIsEmptied)
{
    fillEveryTable();
    // A plain file where the backup folder belongs makes the safety copy fail, and then nothing is
    // deleted.
    writeFile(folder() + "backup", "a file where the backup folder belongs");
    prompts.answer(true);
    ui::click(window, "初始化");
    EXPECT_TRUE(prompts.lastNotice().startsWith("初始化前备份数据出错")) << prompts.lastNotice().toStdString();
    EXPECT_FALSE(closed());
    for (const QString &t : tables)
        EXPECT_GT(count(t), 0) << t.toStdString();
}

TEST_F(Initialisation, AnsweringNoChangesNothing)
{
    fillEveryTable();
    addLine("zf_fjsfmxb", "电费", 2010);
    // Both buttons are answered no: no notices, no backup folder, and zf_fjsfmxb keeps its two
    // rows, the filled one and the added line.
    for (const char *button : {"初始化", "清除"}) {
        prompts.answer(false);
        ui::click(window, button);
    }
    EXPECT_TRUE(prompts.notices().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder() + "backup"));
    EXPECT_EQ(count("zf_fjsfmxb"), 2);
    EXPECT_FALSE(closed());
}

TEST_F(Initialisation, TheYearBoxOffersEveryYearUpToNowAndStartsAtLastYear)
{
    auto *year = ui::find<QComboBox>(window, "yearBox");
    QStringList offered;
    for (int i = 0; i < year->count(); ++i)
        offered << year->itemText(i);
    // Sixteen years are offered, ending with the current one, and the one before it is selected.
    EXPECT_EQ(offered, QStringList({"2009", "2010", "2011", "2012", "2013", "2014", "2015", "2016", "2017", "2018",
                                    "2019", "2020", "2021", "2022", "2023", "2024"}));
    EXPECT_EQ(year->currentText(), "2023");
}

TEST_F(Initialisation, PurgeRemovesSettledMeterLinesOfEarlierYearsOnly)
{
    // With the year box at 2015, the 2014 and nf 0 meter lines go, the 2015 lines and the other
    // fee kinds stay, and the pending and receipt tables are not touched.
    for (const auto &[sflx, nf] : QList<QPair<QString, int>>{
             {"电费", 2014}, {"水费", 2014}, {"电费", 0}, {"水费", 0}, {"电费", 2015}, {"水费", 2015},
             {"房租租金", 2010}, {"物业管理费", 2010}})
        addLine("zf_fjsfmxb", sflx, nf);
    addLine("zf_fjsfmxlsb", "电费", 2010);
    exec("insert into zf_fjsfhzb(zdlsh,fjbh,nf) values('SF1','101',2010)");
    ui::setText(ui::find(window, "yearBox"), "2015");
    prompts.answer(true);
    ui::click(window, "清除");
    EXPECT_EQ(prompts.questions(), QStringList{"您确定要清除吗？"});
    EXPECT_EQ(prompts.notices(), QStringList{"清除成功！"});
    EXPECT_EQ(settledLines(),
              QList<QStringList>({{"电费", "2015"}, {"水费", "2015"}, {"房租租金", "2010"}, {"物业管理费", "2010"}}));
    EXPECT_EQ(count("zf_fjsfmxlsb"), 1);
    EXPECT_EQ(count("zf_fjsfhzb"), 1);
    EXPECT_FALSE(closed()) << "the window stays open";
}

TEST_F(Initialisation, APurgeThatFailsDeletesNothingAndClaimsNoSuccess)
{
    addLine("zf_fjsfmxb", "电费", 2010);
    addLine("zf_fjsfmxb", "水费", 2010);
    // Only the water line's delete aborts, yet the electricity line stays too, so the purge is all
    // or nothing.
    exec("create trigger keep before delete on zf_fjsfmxb when old.sflx='水费' begin select raise(abort, 'locked'); end");
    ui::setText(ui::find(window, "yearBox"), "2015");
    prompts.answer(true);
    ui::click(window, "清除");
    EXPECT_TRUE(prompts.lastNotice().startsWith("清除失败")) << prompts.lastNotice().toStdString();
    EXPECT_FALSE(prompts.notices().contains("清除成功！"));
    EXPECT_EQ(count("zf_fjsfmxb"), 2);
}

TEST_F(Initialisation, AnEmptyOrWrongYearIsRefusedAfterTheQuestion)
{
    addLine("zf_fjsfmxb", "电费", 2010);
    // An empty year still asks the question first and is refused after the yes.
    ui::setText(ui::find(window, "yearBox"), "");
    prompts.answer(true);
    ui::click(window, "清除");
    EXPECT_EQ(prompts.questions().size(), 1);
    EXPECT_EQ(prompts.notices(), QStringList{"年份不能为空！"});

    // 20l5 holds a letter; calling spSkinButton3Click directly lets the ConversionError reach the
    // test, and nothing is deleted.
    ui::setText(ui::find(window, "yearBox"), "20l5");
    prompts.answer(true);
    EXPECT_THROW(window->spSkinButton3Click(), ConversionError);
    EXPECT_EQ(count("zf_fjsfmxb"), 1);
}

} // namespace
