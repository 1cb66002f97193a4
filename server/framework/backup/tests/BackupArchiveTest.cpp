/*
 * Writes a SQLite database to an archive, changes the database, restores it and compares the
 * result with what was there. Fill and Spoil give the two states, and ExpectedAfterRestore gives
 * the dump to meet; it deletes rows, so the archive has to be written before it is called. Where a
 * restore must be refused or aborted, the bytes of the database file are compared instead.
 * Archives that the writer would not make are put together value by value, in the column order of
 * tb_items.
 */
#include "server/framework/backup/BackupArchive.h"
#include "server/framework/backup/ArchiveReader.h"
#include "server/framework/backup/DatabaseStorage.h"
#include "server/framework/backup/StorageErrors.h"
#include "server/framework/db/DataGeneration.h"
#include "shared/datacore/wire/BinaryStream.h"
#include "shared/foundation/files/ZipUtils.h"
#include "shared/foundation/text/Utf8.h"
#include "shared/foundation/values/DbValueUtils.h"
#include "testsupport/storage/ServerShells.h"
#include "testsupport/storage/StorageTestSupport.h"

#include <sstream>

using namespace ArchiveTest;

namespace {

// Polish letters take two bytes each: a name of 200 characters is 300-odd bytes.
std::string PolishText(std::size_t characters)
{
    // 34 characters in 47 bytes, the closing space included, so a length counted in characters
    // soon differs from one counted in bytes.
    const std::string letters = "Zażółć gęślą jaźń, ŁÓDŹ i Kraków. ";
    std::string text;
    while (Velmocommons::Utf8Length(text) < characters) {
        text += letters;
    }
    // The loop overshoots by up to a phrase; cutting by characters, not bytes, keeps the last
    // letter whole.
    return Velmocommons::Utf8Substr(text, 0, characters);
}

std::string Hex(std::string_view bytes)
{
    return Velmocommons::StreamToHexText(bytes);
}

// 277 bytes for the 200 characters, so its length does not fit in one byte.
const std::string LongName = PolishText(200);
// 82944 bytes, more than a two-byte length can hold.
const std::string LongMemo = PolishText(60000);
// The explicit 11 is needed because the text begins with a zero byte, at which a plain C string
// would end. With the filling the blob has 70011 bytes, or 140022 characters as hexadecimal text,
// which makes it the longest value of the fixture.
const std::string BlobBytes = std::string("\x00\xFF\x10 binary\r\n", 11) + std::string(70000, '\x7F');

class BackupArchiveTest : public StorageFixture
{
protected:
    // Rows in every core table the archive keeps and in tb_items, of every kind and size; the
    // sessions and edit locks, which it leaves out; tb_rates stays empty.
    void Fill(const TDatabaseLifecycle& database)
    {
        // Central European clocks skip 02:30 on this night, so a conversion that went by that
        // local time could not give the same value back.
        const std::string when = std::to_string(Seconds(2024, 3, 31, 2, 30, 15));
        Execute(database,
                "insert into tb_users values (4, 'anna', 'hash$1', 'Anna Żółkiewska', 1, 'AŻ', 1, " + when +
                    "), (9, 'jan', 'hash$2', '" + LongName + "', 2, '', 0, -2209161600)");
        Execute(database, "insert into tb_settings values (1, 600)");
        Execute(database, "insert into tb_history values (1, 1, 4, '127.0.0.1', " + when + ")");
        Execute(database,
                "insert into tb_objectshistory values (5, 16, 3, " + when + ", " + when + ", 0, 4, 4, 0)");
        Execute(database, "insert into tb_memodicts values (2, 7, '" + LongMemo + "')");
        Execute(database, "insert into tb_sessions values (1, 4, 'session', " + when + ", 0)");
        Execute(database, "insert into tb_objects values (1, 16, 3, 'session', " + when + ")");
        // Row 3 has ordinary values with a count above the signed 32-bit range, row 7 zeros and
        // empty texts, row 12 extremes and the long values. Tests rely on there being three rows
        // and on 12 being the highest id.
        Execute(database, "insert into tb_items values "
                          "(3, 1, -123456, 4000000000, 1234.5678901234, 12.3456, 'Łódź', " +
                              std::to_string(Seconds(1999, 12, 31, 23, 59, 59)) + ", " +
                              std::to_string(Seconds(2024, 2, 29)) + ", 3723, 'krótki', '" + Hex("\x01\x02") +
                              "', 200, 65000, 'first'),"
                              "(7, 0, 0, 0, 0, 0, '', -2209161600, -2209161600, 0, '', '', 0, 0, ''),"
                              "(12, 1, 2147483647, 1, -0.5, -99999.99, '" +
                              LongName + "', 0, 0, 86399, '" + LongMemo + "', '" + Hex(BlobBytes) +
                              "', 255, 1, '" + LongName + "')");
    }

    // What a restore of that archive gives: everything but the sessions and edit locks.
    std::string ExpectedAfterRestore(const TDatabaseLifecycle& database)
    {
        // The rows go from the given database itself, not from a copy. An archive meant to be made
        // with sessions and edit locks present must be written before this call.
        Execute(database, "delete from tb_sessions; delete from tb_objects");
        return Dump(database);
    }

    // One row is deleted, values are overwritten, and a row is added to a table that the archive
    // holds empty, so a restore has to bring back, replace and remove. Two rows of tb_items stay,
    // 7 and 12; the sessions and edit locks are not touched.
    static void Spoil(const TDatabaseLifecycle& database)
    {
        Execute(database, "delete from tb_items where id = 3; update tb_users set name = 'x';"
                          "insert into tb_rates (day, rate, note) values (0, 1, 'new')");
    }

    std::filesystem::path Archive(const char* name) const { return FFolder / name; }
};

// Each of the four ways starts from the same filled database and must end in the same dump. The
// reading calls are not told whether the archive is zipped, so they have to find that out from its
// bytes.
TEST_F(BackupArchiveTest, EveryValueComesBackWholePlainOrZipped)
{
    struct TCase
    {
        const char* name;
        bool compress;
        bool viaStream;
    };
    const TCase cases[] = {
        {"plain file", false, false},
        {"zipped file", true, false},
        {"plain stream", false, true},
        {"zipped stream", true, true},
    };
    const auto database = MakeDatabase();
    TDatabaseStorage storage(*database);
    Fill(*database);
    // Guards the test data: if these texts became shorter, the test would still pass but no longer
    // try lengths beyond one and two bytes.
    ASSERT_GT(LongName.size(), 255u);
    ASSERT_GT(LongMemo.size(), 65535u);
    const std::string archive = (FFolder / "archive.bck").string();
    // This archive only comes before the expected dump; the cases below write their own over it or
    // to a stream.
    storage.WriteArchiveToFile(archive, false);
    const std::string expected = ExpectedAfterRestore(*database);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The same rows again, with the sessions and edit locks.
        Execute(*database, "delete from tb_users; delete from tb_settings; delete from tb_history;"
                           "delete from tb_objectshistory; delete from tb_memodicts; delete from tb_items;"
                           "delete from tb_sessions; delete from tb_objects");
        Fill(*database);
        std::string bytes;
        if (c.viaStream) {
            std::ostringstream stream;
            storage.WriteArchive(stream, c.compress);
            bytes = stream.str();
        } else {
            storage.WriteArchiveToFile(archive, c.compress);
            bytes = ReadFile(archive);
            // The archive holds user names and password fields, so its file must be readable and
            // writable by its owner alone.
            EXPECT_EQ(std::filesystem::status(archive).permissions() & std::filesystem::perms::all,
                      std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        }
        EXPECT_EQ(Velmocommons::IsZipStream(bytes), c.compress);
        Spoil(*database);
        if (c.viaStream) {
            std::istringstream stream(bytes);
            storage.ReadArchive(stream);
        } else {
            storage.ReadArchiveFromFile(archive);
        }
        EXPECT_TRUE(SameBytes(Dump(*database), expected));
        // Fill put a session in and Spoil left it there, so zero shows that the restore empties
        // this table too and does not just skip it.
        EXPECT_EQ(Query(*database, "SELECT COUNT(*) FROM tb_sessions"), "0");
        // The counters go on after the highest restored id.
        Execute(*database, "insert into tb_items (number) values (1)");
        // Row 12 is the highest one restored, so the next id is 13.
        EXPECT_EQ(Query(*database, "SELECT MAX(id) FROM tb_items"), "13");
        // Takes the extra row out again, so that the next case begins with the rows Fill expects
        // to add to.
        Execute(*database, "delete from tb_items where id = 13");
    }
    EXPECT_EQ(database->CustomVersion(), "T3");
}

// The versions in the header must be those the data has now, also when the file was first made by
// an older program and upgraded on opening.
TEST_F(BackupArchiveTest, TheHeaderCarriesTheVersionsTheDataHas)
{
    struct TCase
    {
        const char* name;
        const char* firstNewest; // the program that made the file, before the one that writes
    };
    const TCase cases[] = {{"file created by this run", nullptr}, {"file upgraded at start", "T1"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the second case would open the file of the first, already at T3, and no
        // upgrade would take place.
        std::filesystem::remove(FFolder / "kv.dat");
        if (c.firstNewest != nullptr) {
            MakeDatabase("kv.dat", c.firstNewest);
        }
        const auto database = MakeDatabase();
        TDatabaseStorage storage(*database);
        std::ostringstream stream;
        storage.WriteArchive(stream, false);
        const std::string bytes = stream.str();
        std::size_t position = 0;
        // Hands out the bytes in the pieces the reader asks for. At the end count is 0, which is
        // how a source tells that it is finished.
        TArchiveReader reader([&](char* buffer, std::size_t size) {
            const std::size_t count = std::min(size, bytes.size() - position);
            std::copy_n(bytes.data() + position, count, buffer);
            position += count;
            return count;
        });
        const TArchiveHeader header = ReadArchiveHeader(reader);
        EXPECT_TRUE(header.LongForm);
        EXPECT_EQ(header.CoreVersion, "VELMOSERVER_VERSIGN_100");
        EXPECT_EQ(header.CustomVersion, "T3");
    }
}

// An archive of T1 goes into a database of T3, and the steps after T1 have to be applied to the
// restored rows. The way back is refused: the T1 program does not know the version of the new
// archive.
TEST_F(BackupArchiveTest, AnOlderArchiveIsRestoredThroughTheLaterSteps)
{
    const auto older = MakeDatabase("old.dat", "T1");
    // Fourteen values, one fewer than Fill gives, since the table has no extra column at T1.
    Execute(*older, "insert into tb_items values (5, 1, 42, 7, 0.25, 3.5, '" + LongName +
                        "', 0, 0, 60, 'memo', '', 1, 2)");
    TDatabaseStorage(*older).WriteArchiveToFile(Archive("old.bck"), true);

    const auto newer = MakeDatabase("new.dat", "T3");
    TDatabaseStorage(*newer).ReadArchiveFromFile(Archive("old.bck"));
    // The extra column was not in the archive; a later step makes its text from the number, here
    // 42.
    EXPECT_EQ(Query(*newer, "SELECT extra FROM tb_items WHERE id = 5"), "converted 42");
    EXPECT_EQ(Query(*newer, "SELECT name FROM tb_items WHERE id = 5"), LongName);
    EXPECT_EQ(Query(*newer, "SELECT custom_version FROM tb_database"), "T3");
    // The index must be there as well, not only the converted rows.
    EXPECT_EQ(Query(*newer, "SELECT COUNT(*) FROM sqlite_master WHERE name = 'items_number_index'"), "1");
    EXPECT_EQ(newer->CustomVersion(), "T3");

    // Written again, the archive is of the newest version, and the older program refuses it.
    TDatabaseStorage(*newer).WriteArchiveToFile(Archive("new.bck"), true);
    // Read just before the refused restore, so that the comparison after it shows that the refusal
    // left the file alone.
    const std::string before = ReadFile(FFolder / "old.dat");
    EXPECT_THROW(TDatabaseStorage(*older).ReadArchiveFromFile(Archive("new.bck")), ECorruptedStorage);
    EXPECT_TRUE(SameBytes(ReadFile(FFolder / "old.dat"), before));
}

// The short form differs from the long one in its start, where the first text is the core version
// and not LongArchiveMarker, and in its text lengths, which take one or two bytes by the column's
// kind. The writer here makes only the long form, so the bytes are built by hand.
TEST_F(BackupArchiveTest, ArchivesOfTheShortFormStillRestore)
{
    const auto database = MakeDatabase();
    TDatabaseStorage storage(*database);
    // One table, two rows, texts with 1- and 2-byte lengths; the first name fills its 255 bytes.
    const std::string name255 = std::string(253, 'a') + "ą";
    std::string bytes;
    Datacore::TStreamWriter writer(bytes);
    // Writes the length in the given number of bytes, then the text. The casts cut a longer length
    // silently, so a value passed with 1 must have at most 255 bytes and one passed with 2 at most
    // 65535.
    const auto text = [&](std::string_view value, int lengthBytes) {
        if (lengthBytes == 1) {
            writer.WriteInt(static_cast<std::uint8_t>(value.size()));
        } else if (lengthBytes == 2) {
            writer.WriteInt(static_cast<std::uint16_t>(value.size()));
        } else {
            writer.WriteInt(static_cast<std::uint32_t>(value.size()));
        }
        writer.WriteBytes(value);
    };
    text("VELMOSERVER_VERSIGN_100", 4);
    text("T3", 4);
    // One table, then the two rows as a 64-bit count; after the table's id and version its own row
    // count follows, again two. These must agree with the loop below.
    writer.WriteInt(std::uint32_t{1});
    writer.WriteInt(std::uint64_t{2});
    writer.WriteInt(std::uint32_t{ItemsTable});
    text("T3", 4);
    writer.WriteInt(std::uint32_t{2});
    // 41473 bytes: too long for a one-byte length, within the reach of a two-byte one.
    const std::string memo = PolishText(30000);
    for (const std::uint32_t id : {21u, 22u}) {
        writer.WriteInt(id);
        writer.WriteInt(std::uint8_t{1});
        writer.WriteInt(std::int32_t{-5});
        // Above the signed 32-bit range, so reading it as signed would give a negative number.
        writer.WriteInt(std::uint32_t{3000000000u});
        writer.WriteDouble(0.125);
        writer.WriteInt(std::int64_t{-1234567}); // -123.4567
        text(id == 21 ? name255 : "Gdańsk", 1);
        // Dates are whole days and times fractions of a day, so their sum is the moment. The
        // restore turns them into seconds: 13:00:01 in the clock column becomes 13 * 3600 + 1 =
        // 46801.
        writer.WriteDouble(*Velmocommons::TryEncodeDate(2023, 7, 1) +
                           *Velmocommons::TryEncodeTime(8, 15, 30));
        writer.WriteDouble(*Velmocommons::TryEncodeDate(2023, 7, 2));
        writer.WriteDouble(*Velmocommons::TryEncodeTime(13, 0, 1));
        text(memo, 2);
        // A blob keeps a four-byte length in the short form too. Its two bytes come out in the
        // column as the text 01AB.
        text("\x01\xAB", 4);
        writer.WriteInt(std::uint8_t{9});
        // 513 is 2 * 256 + 1; with its two bytes swapped it would read as 258, so a wrong byte
        // order shows.
        writer.WriteInt(std::uint16_t{513});
        text("extra", 1);
    }
    // The bytes end with the last row: an archive of this form carries no digest and must be
    // accepted without one.
    WriteFile(Archive("short.bck"), bytes);
    storage.ReadArchiveFromFile(Archive("short.bck"));

    EXPECT_EQ(Query(*database, "SELECT name FROM tb_items WHERE id = 21"), name255);
    EXPECT_EQ(Query(*database, "SELECT memo = '" + memo + "' FROM tb_items WHERE id = 22"), "1");
    // The two rows differ only in id and name, so the expected text is the same part twice and
    // does not depend on the order in which group_concat takes them.
    EXPECT_EQ(Query(*database,
                    "SELECT group_concat(flag || '/' || number || '/' || count || '/' || ratio || '/' || "
                    "amount || '/' || stamp || '/' || day || '/' || clock || '/' || data || '/' || "
                    "small || '/' || word || '/' || extra, ';') FROM tb_items"),
              "1/-5/3000000000/0.125/-123.4567/" + std::to_string(Seconds(2023, 7, 1, 8, 15, 30)) + "/" +
                  std::to_string(Seconds(2023, 7, 2)) +
                  "/46801/01AB/9/513/extra;1/-5/3000000000/0.125/-123.4567/" +
                  std::to_string(Seconds(2023, 7, 1, 8, 15, 30)) + "/" + std::to_string(Seconds(2023, 7, 2)) +
                  "/46801/01AB/9/513/extra");
    EXPECT_EQ(Query(*database, "SELECT core_version || '/' || custom_version FROM tb_database"),
              "VELMOSERVER_VERSIGN_100/T3");
}

// The database is spoiled after the archives are made, so it differs from their contents. A
// restore that applied even a part before finding the damage would therefore show in the file's
// bytes.
TEST_F(BackupArchiveTest, DamagedArchivesAreRefusedAndTheDatabaseStaysAsItWas)
{
    const auto database = MakeDatabase();
    TDatabaseStorage storage(*database);
    Fill(*database);
    storage.WriteArchiveToFile(Archive("plain.bck"), false);
    storage.WriteArchiveToFile(Archive("zipped.bck"), true);
    const std::string plain = ReadFile(Archive("plain.bck"));
    const std::string zipped = ReadFile(Archive("zipped.bck"));
    Spoil(*database);
    const std::string file = FFolder / "kv.dat";
    const std::string before = ReadFile(file);

    struct TCase
    {
        const char* name;
        std::string bytes;
    };
    const auto cut = [](const std::string& bytes, std::size_t size) { return bytes.substr(0, size); };
    // Changes one bit and keeps the length, so the archive can still look well formed; in a letter
    // it merely switches the case. Such a change in a text is for the digest to find.
    const auto flip = [](std::string bytes, std::size_t at) {
        bytes[at] = static_cast<char>(bytes[at] ^ 0x20);
        return bytes;
    };
    const TCase cases[] = {
        {"empty", ""},
        {"cut in the header", cut(plain, 10)},
        {"cut in the rows", cut(plain, plain.size() / 2)},
        {"cut before the digest's last byte", cut(plain, plain.size() - 1)},
        {"cut after the digest", cut(plain, plain.size() - 32)},
        {"bytes after the end", plain + "x"},
        {"version changed", flip(plain, 30)},
        {"a text changed", flip(plain, plain.size() / 2)},
        {"the digest changed", flip(plain, plain.size() - 3)},
        {"zip cut", cut(zipped, zipped.size() / 2)},
        {"zip data changed", flip(zipped, zipped.size() / 2)},
        {"zip directory changed", flip(zipped, zipped.size() - 30)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(Archive("damaged.bck"), c.bytes);
        // All kinds of damage, in the plain form and in the zip around it, must come out as the
        // same exception type.
        EXPECT_THROW(storage.ReadArchiveFromFile(Archive("damaged.bck")), ECorruptedStorage);
        EXPECT_TRUE(SameBytes(ReadFile(file), before));
        // A log left beside the file could hold pages of the refused restore, which comparing the
        // main file alone would miss.
        EXPECT_FALSE(std::filesystem::exists(file + "-wal"));
    }
}

// A long-form archive of one row of tb_items whose values stop at the memo (hostileBlob false) or
// the blob; there the length is claimed and none of its bytes follow.
std::string ArchiveClaiming(bool hostileBlob, std::uint32_t claimed)
{
    // The values follow the columns of tb_items up to the one whose length is claimed. Everything
    // before it is valid, so the reader gets as far as that length.
    std::string bytes;
    Datacore::TStreamWriter writer(bytes);
    const auto text = [&writer](std::string_view value) {
        writer.WriteInt(static_cast<std::uint32_t>(value.size()));
        writer.WriteBytes(value);
    };
    text(LongArchiveMarker);
    text("VELMOSERVER_VERSIGN_100");
    text("T3");
    writer.WriteInt(std::uint32_t{1});
    writer.WriteInt(std::uint64_t{1});
    writer.WriteInt(std::uint32_t{ItemsTable});
    text("T3");
    writer.WriteInt(std::uint32_t{1});
    writer.WriteInt(std::uint32_t{21});
    writer.WriteInt(std::uint8_t{1});
    writer.WriteInt(std::int32_t{-5});
    writer.WriteInt(std::uint32_t{7});
    writer.WriteDouble(0.125);
    writer.WriteInt(std::int64_t{10000});
    text("Gdańsk");
    writer.WriteDouble(*Velmocommons::TryEncodeDate(2023, 7, 1));
    writer.WriteDouble(*Velmocommons::TryEncodeDate(2023, 7, 2));
    writer.WriteDouble(*Velmocommons::TryEncodeTime(13, 0, 1));
    // When the memo is the hostile value, the claimed length below takes its place; otherwise a
    // short memo comes first and the length belongs to the blob.
    if (hostileBlob) {
        text("memo");
    }
    writer.WriteInt(claimed);
    writer.WriteBytes("only a few bytes follow");
    return bytes;
}

// These archives are also cut short, so a reader that took the bytes first would end in
// ECorruptedStorage. EStorageTooLarge shows that the length was judged before that. For a blob the
// doubled length counts: half the cap and one byte more already passes it.
TEST_F(BackupArchiveTest, AValueBeyondTheCapIsRefusedBeforeItsBytesAreRead)
{
    StorageTest::LoadServerShells();
    const auto database = MakeDatabase();
    TDatabaseStorage storage(*database);
    Fill(*database);
    const std::string file = FFolder / "kv.dat";
    const std::string before = ReadFile(file);
    struct TCase
    {
        const char* name;
        std::string bytes;
    };
    // A blob's column form is its hexadecimal text, twice its bytes.
    const TCase cases[] = {
        {"a text of 1.5 GB", ArchiveClaiming(false, 1500000000)},
        {"a text one byte too long", ArchiveClaiming(false, MaxArchiveValueBytes + 1)},
        {"a blob of 1.5 GB", ArchiveClaiming(true, 1500000000)},
        {"a blob whose text is a byte too long", ArchiveClaiming(true, MaxArchiveValueBytes / 2 + 1)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(Archive("hostile.bck"), c.bytes);
        // Caught by hand rather than with EXPECT_THROW because the message, which has to name the
        // limit, is checked as well.
        try {
            storage.ReadArchiveFromFile(Archive("hostile.bck"));
            ADD_FAILURE() << "the value was taken";
        } catch (const EStorageTooLarge& error) {
            EXPECT_STREQ(error.what(), "Wartość dłuższa niż 32 MiB nie mieści się w archiwum.");
        }
        EXPECT_TRUE(SameBytes(ReadFile(file), before));
    }
    // A value at the cap is no refusal: the archive fails only where its bytes run out.
    WriteFile(Archive("hostile.bck"), ArchiveClaiming(false, MaxArchiveValueBytes));
    // The other exception type here marks the edge: a length equal to the cap passes the check,
    // and only then are the bytes found missing.
    EXPECT_THROW(storage.ReadArchiveFromFile(Archive("hostile.bck")), ECorruptedStorage);
}

// The limit on a value applies to writing as well, and is measured in the column's form. The blob
// of 70011 bytes counts as 140022, so a limit of 140021 refuses it and 140022 lets it through.
TEST_F(BackupArchiveTest, ABackupWritesNoValueItsRestoreWouldRefuse)
{
    StorageTest::LoadServerShells();
    const auto database = MakeDatabase();
    TDatabaseStorage storage(*database);
    Fill(*database);
    // The longest value is the blob, whose column form is its hexadecimal text.
    ASSERT_GT(2 * BlobBytes.size(), LongMemo.size());
    storage.RestoreLimits.MaxValueBytes = 2 * BlobBytes.size() - 1;
    EXPECT_THROW(storage.WriteArchiveToFile(Archive("refused.bck"), false), EStorageTooLarge);
    // A refused backup must not leave a partial file under the archive's name.
    EXPECT_FALSE(std::filesystem::exists(Archive("refused.bck")));
    storage.RestoreLimits.MaxValueBytes = 2 * BlobBytes.size();
    storage.WriteArchiveToFile(Archive("taken.bck"), false);
    EXPECT_TRUE(std::filesystem::exists(Archive("taken.bck")));
}

// The byte budget of a batch changes how rows are grouped into statements, and must not change
// what is restored.
TEST_F(BackupArchiveTest, RowsOfLongTextsGoInFewerToAStatementAndComeBackWhole)
{
    const auto database = MakeDatabase();
    TDatabaseStorage storage(*database);
    Fill(*database);
    // Ids from 100 keep clear of the row Fill adds. Every third row is long, 14 of the 40, so long
    // and short rows alternate and batches end at differing places.
    for (int i = 0; i < 40; ++i) {
        Execute(*database, "insert into tb_memodicts values (" + std::to_string(100 + i) + ", 7, '" +
                               (i % 3 == 0 ? LongMemo : LongName) + "')");
    }
    storage.WriteArchiveToFile(Archive("archive.bck"), false);
    const std::string expected = ExpectedAfterRestore(*database);
    Spoil(*database);
    Execute(*database, "delete from tb_memodicts");
    // A budget below one long memo: such a row goes in alone, the short ones after it together.
    storage.RestoreLimits.BatchBytes = LongMemo.size() / 2;
    storage.ReadArchiveFromFile(Archive("archive.bck"));
    EXPECT_TRUE(SameBytes(Dump(*database), expected));
}

// The archive must show the data as it was when its making began, while a client commits changes
// in the middle of it. The live database then has the new values, and a restore brings the old
// ones back.
TEST_F(BackupArchiveTest, ClientsWriteWhileTheArchiveIsMadeAndItHoldsTheSnapshot)
{
    const auto database = MakeDatabase();
    TDatabaseStorage storage(*database);
    Fill(*database);
    // Begins as an error, so the test also fails if the progress handler does not get to run the
    // client.
    int result = SQLITE_ERROR;
    storage.OnArchiveProgress = [&](std::uint64_t done, std::uint64_t total, bool&) {
        EXPECT_LE(done, total);
        // One write after the first step is enough: the archive is under way by then and not yet
        // finished.
        if (done != 1) {
            return;
        }
        // A client that does not wait at all for the database.
        sqlite3* client = nullptr;
        sqlite3_open_v2(database->DatabasePath().c_str(), &client, SQLITE_OPEN_READWRITE, nullptr);
        // With no timeout a lock held by the archiving would give SQLITE_BUSY at once instead of
        // being waited out unnoticed.
        sqlite3_busy_timeout(client, 0);
        result = sqlite3_exec(client,
                              "BEGIN IMMEDIATE; update tb_items set number = 999 where id = 3;"
                              "insert into tb_items (number) values (5); COMMIT",
                              nullptr, nullptr, nullptr);
        sqlite3_close_v2(client);
    };
    storage.WriteArchiveToFile(Archive("snapshot.bck"), false);
    EXPECT_EQ(result, SQLITE_OK);
    EXPECT_EQ(Query(*database, "SELECT number FROM tb_items WHERE id = 3"), "999");

    storage.OnArchiveProgress = nullptr;
    storage.ReadArchiveFromFile(Archive("snapshot.bck"));
    // Both the changed number and the count below, 3 and not 4, show that nothing of the client's
    // transaction got into the archive.
    EXPECT_EQ(Query(*database, "SELECT number FROM tb_items WHERE id = 3"), "-123456");
    EXPECT_EQ(Query(*database, "SELECT COUNT(*) FROM tb_items"), "3");
}

// A table of many rows comes back whole through inserts of many rows each (the last one shorter)
// with its indices made again after them, the same as before and sound.
TEST_F(BackupArchiveTest, ManyRowsComeBackWholeWithTheirIndices)
{
    const auto database = MakeDatabase();
    TDatabaseStorage storage(*database);
    // 1500 rows with even ids from 2 to 3000. The numbers repeat from -3 to 3, so the index on
    // them has many equal keys.
    Execute(*database, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1500) "
                       "INSERT INTO tb_items SELECT i * 2, i % 2, i % 7 - 3, i, i * 0.5, (i % 100) * 0.25, "
                       "'Łódź ' || i, 0, 0, i % 86400, 'notatka ' || i, '', i % 256, i % 65536, 'x' FROM n");
    storage.WriteArchiveToFile(Archive("many.bck"), true);
    const std::string expected = Dump(*database);
    // Indices that SQLite makes itself for constraints have no sql and are left out; sorting by
    // name makes the two texts comparable.
    const std::string indices = "SELECT group_concat(name || ':' || sql, ';') FROM (SELECT name, sql FROM "
                                "sqlite_master WHERE type = 'index' AND sql IS NOT NULL ORDER BY name)";
    const std::string expectedIndices = Query(*database, indices);
    // Without this, two empty lists of indices would compare as equal.
    ASSERT_NE(expectedIndices.find("items_number_index"), std::string::npos);
    Execute(*database, "delete from tb_items where id > 1000");

    storage.ReadArchiveFromFile(Archive("many.bck"));
    EXPECT_TRUE(SameBytes(Dump(*database), expected));
    EXPECT_EQ(Query(*database, indices), expectedIndices);
    EXPECT_EQ(Query(*database, "PRAGMA integrity_check"), "ok");
    // INDEXED BY makes the query fail if it cannot use this index, so the count comes through the
    // rebuilt one. The number is 3 where i % 7 is 6: for i = 6, 13 and so on to 1497, which is 214
    // rows.
    EXPECT_EQ(Query(*database, "SELECT COUNT(*) FROM tb_items INDEXED BY items_number_index WHERE number = 3"),
              "214");
}

// Connections open while the restore runs, as requests' are, may read but not write meanwhile, and
// read the restored rows after it, which counts as a commit.
TEST_F(BackupArchiveTest, OpenConnectionsWaitToWriteAndReadTheRestoredRowsAfterTheRestore)
{
    const auto database = MakeDatabase();
    TDatabaseStorage storage(*database);
    Fill(*database);
    storage.WriteArchiveToFile(Archive("full.bck"), false);
    const std::string expected = ExpectedAfterRestore(*database);
    Spoil(*database);
    // Opened before the restore and kept until the end, so the reads before, during and after go
    // through one and the same connection.
    const std::unique_ptr<TSqliteConnection> request = database->OpenConnection();
    const auto read = [&](const std::string& sql) {
        const TSqliteStatement statement = request->Prepare(sql);
        EXPECT_EQ(sqlite3_step(statement.get()), SQLITE_ROW);
        // The text belongs to the statement, so it is copied into a string before the statement
        // goes.
        return std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0)));
    };
    EXPECT_EQ(read("SELECT COUNT(*) FROM tb_items"), "2");
    const std::uint64_t generation = CurrentDataGeneration();
    // The insert below has to fail at once; with a timeout it would hold the handler up waiting
    // for a lock that the restore keeps.
    sqlite3_busy_timeout(request->Handle(), 0);
    std::vector<std::string> duringRestore;
    storage.OnRestoreProgress = [&](std::uint64_t done, std::uint64_t, bool&) {
        if (done == 1) {
            duringRestore.push_back(read("SELECT COUNT(*) FROM tb_items"));
            std::string error;
            const bool written =
                request->TryExecute("insert into tb_rates (day, rate, note) values (1, 2, 'x')", error);
            duringRestore.push_back(written ? "written" : error);
        }
    };

    storage.ReadArchiveFromFile(Archive("full.bck"));
    // During the restore the connection still sees the two rows Spoil left, and the write is
    // turned away with SQLite's own text for a busy database.
    EXPECT_EQ(duringRestore, (std::vector<std::string>{"2", "database is locked"}));
    // A restore has to raise the generation like a commit does, so that whoever compares
    // generations sees that the data changed.
    EXPECT_GT(CurrentDataGeneration(), generation);
    EXPECT_EQ(read("SELECT COUNT(*) FROM tb_items"), "3");
    EXPECT_EQ(read("SELECT name FROM tb_users WHERE id = 4"), "Anna Żółkiewska");
    EXPECT_TRUE(SameBytes(Dump(*database), expected));
}

// Both directions are stopped from the progress handler by its abort argument, and must end in
// EAbort with neither the database nor the folder changed.
TEST_F(BackupArchiveTest, AnAbortStopsEitherWayWithoutATrace)
{
    const auto database = MakeDatabase();
    TDatabaseStorage storage(*database);
    Fill(*database);
    storage.WriteArchiveToFile(Archive("full.bck"), true);
    Spoil(*database);
    const std::string before = ReadFile(FFolder / "kv.dat");

    std::vector<std::uint64_t> seen;
    storage.OnRestoreProgress = [&](std::uint64_t done, std::uint64_t, bool& abort) {
        seen.push_back(done);
        // Set on each call, so it stays false at the first step and asks for the stop at the
        // second. The list checked below shows that no further step is reported after that.
        abort = done == 2;
    };
    EXPECT_THROW(storage.ReadArchiveFromFile(Archive("full.bck")), EAbort);
    EXPECT_EQ(seen, (std::vector<std::uint64_t>{1, 2}));
    EXPECT_TRUE(SameBytes(ReadFile(FFolder / "kv.dat"), before));

    storage.OnArchiveProgress = [](std::uint64_t done, std::uint64_t, bool& abort) { abort = done == 3; };
    EXPECT_THROW(storage.WriteArchiveToFile(Archive("aborted.bck"), true), EAbort);
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(FFolder)) {
        files.push_back(entry.path().filename().string());
    }
    // A directory is listed in no fixed order, so the names are sorted before they are compared.
    std::sort(files.begin(), files.end());
    // The whole folder is compared, which also rules out a partial aborted.bck, temporary files
    // and a log left beside the database.
    EXPECT_EQ(files, (std::vector<std::string>{"full.bck", "kv.dat"}));
}

} // namespace
