// Settled receipts and lines, pending lines, rooms and lease records put straight into the
// database, and the helpers the query window tests read the windows with.
#pragma once
#include "support/roomlettest.h"

#include "common/resultgrid.h"
#include "reports/reportpreview.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QStringList>

// One fee line for the insert helpers; an empty sflx makes the fee name stand in as the fee type.
struct Line {
    QString zdlsh, fjbh, fjmc, fymc, sfrq;
    int nf = 2024, yf = 3;
    double ssje = 0;
    QString fkxm = QStringLiteral("张三");
    QString sflx; // empty: the fee name
};

class QueryFixture : public RoomletTest
{
protected:
    void SetUp() override
    {
        RoomletTest::SetUp();
        // No preview dialog: the report and its rows are kept for the test to look at.
        ReportPreview::setSink([this](ReportPreview::Action, const BandReport &report, const ReportRows &rows) {
            previews << report.title;
            previewedRows = rows.count();
            previewedFirst = rows.value(0, QStringLiteral("fjbh")).toString();
            return true;
        });
    }
    void TearDown() override
    {
        // The sink captures this fixture, so it is cleared before teardown.
        ReportPreview::setSink({});
        RoomletTest::TearDown();
    }

    void insertSettled(const Line &l)
    {
        // Meter readings, room type and operator are fixed; ssje fills the unit price, the due and
        // the paid amount, and sfrq both dates; values are spliced in as text, so they must hold
        // no quote.
        exec(QStringLiteral("insert into zf_fjsfmxb(zdlsh,sgdh,fjbh,fjmc,fjlx,sflx,fymc,scdbsl,bcdbsl,scsbsl,bcsbsl,sl,dj,"
                            "ysfje,zkje,ssje,czy,jzrq,sfrq,nf,yf,fkiid,fkxm) values('%1','S1','%2','%3','单间','%4','%5',"
                            "100,110,20,23,1,%6,%6,0,%6,'admin','%7','%7',%8,%9,1,'%10')")
                 .arg(l.zdlsh, l.fjbh, l.fjmc, l.sflx.isEmpty() ? l.fymc : l.sflx, l.fymc)
                 .arg(l.ssje)
                 .arg(l.sfrq)
                 .arg(l.nf)
                 .arg(l.yf)
                 .arg(l.fkxm));
    }
    void insertPending(const Line &l)
    {
        // Pending lines get a discount of 1 and ssje-1 paid, worked out by the database, so 30 is
        // stored as 29 paid; they have no sfrq column, so sfrq goes to jzrq.
        exec(QStringLiteral("insert into zf_fjsfmxlsb(zdlsh,sgdh,fjbh,fjmc,fjlx,sflx,fymc,scdbsl,bcdbsl,scsbsl,bcsbsl,sl,dj,"
                            "ysfje,zkje,ssje,czy,jzrq,nf,yf,fkiid,fkxm) values('%1','S1','%2','%3','单间','%4','%5',"
                            "100,110,20,23,1,%6,%6,1,%6-1,'admin','%7',%8,%9,1,'%10')")
                 .arg(l.zdlsh, l.fjbh, l.fjmc, l.sflx.isEmpty() ? l.fymc : l.sflx, l.fymc)
                 .arg(l.ssje)
                 .arg(l.sfrq)
                 .arg(l.nf)
                 .arg(l.yf)
                 .arg(l.fkxm));
    }
    void insertReceipt(const QString &zdlsh, const QString &fjbh, const QString &fjmc, const QString &jzrq, double ssje,
                       const QString &fkxm = QStringLiteral("张三"))
    {
        // The first arg fills %1 to %4, so jzrq is %4, ssje %5 and fkxm %6; the due is ssje+1 with
        // a discount of 1, so 50 paid is stored on 51 due.
        exec(QStringLiteral("insert into zf_fjsfhzb(zdlsh,sgdh,fjbh,fjmc,fjlx,ysfje,zkje,ssje,czy,jzrq,nf,yf,fkxm,fkiid) "
                            "values('%1','S1','%2','%3','单间',%5+1,1,%5,'admin','%4',2024,3,'%6',1)")
                 .arg(zdlsh, fjbh, fjmc, jzrq)
                 .arg(ssje)
                 .arg(fkxm));
    }
    void insertRoom(const QString &fjbh, const QString &fjmc, const QString &fjzt, const QString &fjydzt = QStringLiteral("空闲"))
    {
        // Everything but number, name and the two statuses is fixed.
        exec(QStringLiteral("insert into zf_fjb(fjbh,fjmc,fjlx,fjmj,fjyt,bjts,rzjg,yzjg,dbds,sbds,czlx,fjzt,fjydzt,ksrq,dqrq,fkxm) "
                            "values('%1','%2','单间',20,'住宅',3,50,1200,7,3,'是','%3','%4','2024-01-01','2024-12-31','李四')")
                 .arg(fjbh, fjmc, fjzt, fjydzt));
    }

    // The texts of one grid column, top to bottom.
    static QStringList column(ResultGrid *grid, const QString &field)
    {
        QStringList out;
        const GridColumns &columns = grid->gridColumns();
        int c = 0;
        // A field that no column has leaves c at the column count, and each row then reads as an
        // empty string.
        while (c < columns.size() && columns[c].field != field)
            ++c;
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            out << grid->model()->index(r, c).data().toString();
        return out;
    }
    // The captions of the columns the grid shows, in order.
    static QStringList shownCaptions(ResultGrid *grid)
    {
        QStringList out;
        // Hidden columns are skipped, so the list follows what the user sees.
        for (int c = 0; c < grid->gridColumns().size(); ++c)
            if (!grid->isColumnHidden(c))
                out << grid->gridColumns()[c].caption;
        return out;
    }
    static QString label(QWidget *w, const char *name) { return w->findChild<QLabel *>(name)->text(); }

    QStringList previews;
    // Stays -1 until a preview has been sent to the sink.
    int previewedRows = -1;
    QString previewedFirst;
};
