#pragma once

// A small SQLite shop database for the tests of data-bound labels: the table Goods with a text,
// a number and a Boolean field.

#include <QByteArray>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <gtest/gtest.h>

namespace lc::testing {

struct Article {
    QByteArray Name;
    int Price;
    bool Fresh;
};

inline const QList<Article> kArticles = {{"Apple", 12, true}, {"Apricot", 30, false}, {"Banana", 7, true}};

inline void makeSqlite(const QString& path)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("maker"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE Goods (Name TEXT, Price INTEGER, Fresh BOOLEAN)")));
        for (const Article& a : kArticles) {
            query.prepare(QStringLiteral("INSERT INTO Goods VALUES (?, ?, ?)"));
            query.addBindValue(QString::fromLatin1(a.Name));
            query.addBindValue(a.Price);
            query.addBindValue(a.Fresh ? 1 : 0);
            ASSERT_TRUE(query.exec());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("maker"));
}

} // namespace lc::testing
