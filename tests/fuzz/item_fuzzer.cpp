// The libFuzzer target of the item reader. Every input is the bytes of an item file, and goes through
// everything that reads one: the decoder, the checks for lines in mixed encodings and for characters that
// no item file holds, the field reader with its stored texts and whole numbers, and the load of every
// drill of the suite (the item file read into the table and the drill's own check of the rows that it
// asks). The rows that a drill accepts are judged with both choice buttons and shown as its first
// question, and every whole number in the input goes through the gap words and answer-box layouts as a
// position. Nothing may crash, hang, leak or take over a second.
#include "drills/Catalogue.h"
#include "items/FieldReader.h"
#include "items/ItemTable.h"
#include "items/ItemText.h"
#include "letterdrills/AnswerBoxLayout.h"
#include "letterdrills/GapWords.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

// The system as a drill sees it, with its folder in a copy of the laid-out suite and nothing started.
class FuzzRuntime : public platform::Runtime {
public:
    explicit FuzzRuntime(QString folder) : folder_(std::move(folder)) {}

    QString programFolder() const override { return folder_; }
    bool startProgram(const QString&, const QString&) override { return false; }
    bool otherInstanceRunning() override { return false; }
    void showMessage(const QString&, const QString&, platform::MessageIcon) override {}
    // The same numbers for every input, so that whatever an input does, it does again.
    void seedRandom() override { generator_.seed(1); }
    double random() override { return std::uniform_real_distribution<double>(0.0, 1.0)(generator_); }
    void reportError(const platform::RunError&) override { failed = true; }

    bool failed = false;

protected:
    void quit() override {}

private:
    QString folder_;
    std::mt19937 generator_{1};
};

// One drill of the suite, made once, loaded with every input.
struct Probe {
    const drills::Drill* drill;
    std::unique_ptr<FuzzRuntime> runtime;
    std::unique_ptr<shell::DrillWindow> window;
    QString itemFile;
};

// Makes the probe's drill window anew, as a new start of its program: a drill that ended (after its report)
// runs no handler any more.
void startDrill(Probe& probe, const QString& folder)
{
    probe.window.reset();
    probe.runtime = std::make_unique<FuzzRuntime>(folder);
    probe.window = drills::makeDrillWindow(*probe.drill, *probe.runtime);
}

std::vector<Probe>& probes()
{
    static std::vector<Probe> all;
    return all;
}

// The copy of the laid-out suite, the current folder of the drills while they load an input.
QString& suiteFolder()
{
    static QString folder;
    return folder;
}

// A copy of the laid-out suite without its programs: the drills find their installation pictures in it.
void copyInstallation(const QString& from, const QString& to)
{
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo file(files.next());
        if (file.isExecutable())
            continue;
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(file.filePath()));
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(file.filePath(), target);
    }
}

// A word and a position through every helper that takes a position from an item file.
void positions(const QString& word, int p)
{
    const QString gap = QStringLiteral("...");
    letterdrills::letters(word, p, p);
    letterdrills::letters(word, 1, p);
    letterdrills::optionalFilledWord(word, p, QStringLiteral("ь"), gap);
    letterdrills::replacedFilledWord(word, p, 1, gap);
    letterdrills::replacedFilledWord(word, p, 2, gap);
    letterdrills::doublingFilledWord(word, p, 1, gap);
    letterdrills::doublingFilledWord(word, p, 2, gap);
    letterdrills::splitWordLayout(word, p, {950, 850, 100}, 13155);
    letterdrills::boxInFrontLayout(word, 13110);
}

// A row that the drill accepted, judged as its buttons judge it.
void judge(const drills::Drill& drill, const QStringList& item)
{
    if (const auto* values = std::get_if<letterdrills::WordGapValues>(&drill.engine)) {
        values->rule->gapWord(item);
        letterdrills::judgeChoice(*values, item, 4);
        letterdrills::judgeChoice(*values, item, 5);
    } else if (const auto* values = std::get_if<letterdrills::AnswerBoxValues>(&drill.engine)) {
        for (const letterdrills::ChoiceButton* button : {&values->command4, &values->command5})
            letterdrills::judgeBox(*values, item, item.value(0), letterdrills::boxPuts(*values, item, *button));
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application gets arguments of its own: it must not take the fuzzer's.
    static int argc = 1;
    static char name[] = "item_fuzzer";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
    static QTemporaryDir suite;
    copyInstallation(QStringLiteral(SUITE_BUILD_DIR), suite.path());
    suiteFolder() = suite.path();
    for (const drills::Drill& drill : drills::catalogue()) {
        if (std::holds_alternative<std::monostate>(drill.engine))
            continue;
        const QString folder = QDir(suite.path()).filePath(drill.looks.name);
        QDir().mkpath(folder);
        Probe probe{&drill, nullptr, nullptr, folder + drill.run.itemFile};
        startDrill(probe, folder);
        probes().push_back(std::move(probe));
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    items::mixedEncoding(bytes);
    const QString text = items::decodeItemText(bytes);
    items::firstBadCharacter(text);
    items::FieldReader reader(text);
    for (int fields = 0; fields < 2000 && !reader.atEnd(); ++fields) {
        const std::optional<items::Field> field = reader.next();
        if (!field)
            break;
        if (const std::optional<int> p = items::wholeNumber(items::storedText(*field)))
            positions(field->text, *p);
        items::wholeNumber(field->text);
    }
    if (size >= sizeof(std::int32_t)) {
        std::int32_t p;
        std::memcpy(&p, data, sizeof p);
        positions(text, p);
    }

    // The drills run in the suite folder, as the launcher starts them; the fuzzer's own paths stay as given.
    const QString fuzzerFolder = QDir::currentPath();
    QDir::setCurrent(suiteFolder());
    for (Probe& probe : probes()) {
        QFile file(probe.itemFile);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            std::abort();
        file.close();
        if (probe.runtime->ending())
            startDrill(probe, probe.runtime->programFolder());
        probe.runtime->failed = false;
        probe.window->load();
        if (probe.runtime->failed)
            continue;
        const items::ItemTable& table = probe.window->run().table();
        for (int row = 1; row <= items::ItemTable::kRows; ++row) {
            if (table.hasItem(row) && row <= probe.drill->run.pickRange)
                judge(*probe.drill, table.row(row));
        }
        probe.window->Command2->click();  // Start: the first question on screen
    }
    QDir::setCurrent(fuzzerFolder);
    // What the windows posted for later (layouts, repaints) is done now, as the event loop would.
    QCoreApplication::sendPostedEvents();
    return 0;
}
