// A bounded soak: connect, query-all, set-all and the numbers, cycle after cycle, each
// against a new module with random faults. Every cycle must end with the window
// usable and every write in the module, and the memory the process holds must not
// grow with the cycles.
#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

#include <QElapsedTimer>
#include <QPixmapCache>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "tests/e2e/channel_page.h"
#include "tests/e2e/channel_states.h"
#include "tests/e2e/operator.h"

// Present only under AddressSanitizer.
extern "C" __attribute__((weak)) void __sanitizer_purge_allocator();
extern "C" __attribute__((weak)) std::size_t __sanitizer_get_current_allocated_bytes();

namespace rx::e2e {
namespace {

constexpr int StartNoCycleAfterMs = 40000;  // with the last cycle, about a minute at most
constexpr int MinCycles = 3;
// What the heap holds must stay put; the process's resident size may wander by what
// the allocator keeps mapped once it has used it.
constexpr long HeapMarginBytes = 1L << 20;
constexpr long ResidentMarginBytes = 24L << 20;
constexpr int FaultySequenceMs = 60000;

unsigned soakSeed() {
  const char* given = std::getenv("RX_SOAK_SEED");
  return given != nullptr ? static_cast<unsigned>(std::strtoul(given, nullptr, 10)) : 19707u;
}

struct Memory {
  long heap = 0;      // bytes in use
  long resident = 0;  // bytes of the process in memory
};

Memory memoryNow() {
  // The pixmap cache fills up to its bound as widgets are drawn; that is no growth.
  QPixmapCache::clear();
  // Freed memory waits in the sanitizer's quarantine before it is reused, so the
  // process grows for a while whatever the program does; emptied first, the figures
  // show what the program holds.
  if (&__sanitizer_purge_allocator != nullptr) __sanitizer_purge_allocator();
  Memory m;
  m.heap = &__sanitizer_get_current_allocated_bytes != nullptr
               ? static_cast<long>(__sanitizer_get_current_allocated_bytes())
               : static_cast<long>(mallinfo2().uordblks);
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  m.resident = resident * sysconf(_SC_PAGESIZE);
  return m;
}

struct Faults {
  sim::FaultOptions options;
  bool unreadable = false;  // no answer the tool can read: the connect times out
};

Faults randomFaults(std::mt19937& random) {
  const auto chance = [&random](int inN) { return random() % static_cast<unsigned>(inN) == 0; };
  Faults f;
  if (chance(8)) {
    f.unreadable = true;
    switch (random() % 3) {
      case 0:
        f.options.silent = true;
        break;
      case 1:
        f.options.garbage = 1 + random() % 8;
        break;
      default:
        f.options.op1 = true;
    }
    return f;
  }
  if (chance(4)) f.options.dropEvery = 4 + random() % 3;
  if (chance(4)) f.options.delay = std::chrono::milliseconds(20 + random() % 100);
  f.options.split = chance(4);
  f.options.doubled = chance(4);
  // Answers padded past their length are refused, so a module that pads them cannot be
  // read (AnswersPaddedPastTheirLengthAreRefusedAndNothingIsInvented); it has no place
  // in a cycle that must end written.
  f.options.ackWrites = chance(3);
  return f;
}

std::string describe(const sim::FaultOptions& f) {
  std::ostringstream out;
  if (f.silent) out << " silent";
  if (f.garbage) out << " garbage=" << f.garbage;
  if (f.op1) out << " op1";
  if (f.dropEvery) out << " drop-every=" << f.dropEvery;
  if (f.delay.count()) out << " delay=" << f.delay.count() << "ms";
  if (f.split) out << " split";
  if (f.doubled) out << " double";
  if (f.longReply) out << " long";
  if (f.ackWrites) out << " ack-writes";
  const std::string s = out.str();
  return s.empty() ? " none" : s;
}

struct SoakTest : ChannelPage {
  bool mainUsable() { return views.main().isVisible() && unlocked() && !views.wait().isVisible(); }
  bool portWindowUsable() {
    return views.portWindow().isVisible() && views.portWindow().findChild<QPushButton*>("connectButton")->isEnabled() &&
           !views.wait().isVisible();
  }

  void cycle(int n, const Faults& f) {
    const sim::ModuleState before = variedChannels();
    if (n == 0) {
      start(f.options, before);
    } else {
      plugIn(f.options, before);
      if (views.main().isVisible()) reselectPort();
    }
    pressConnect();
    if (f.unreadable) {
      boxes.expect(u"请确认连接的端口是否正确，模块是否进入正常工作模式？", IdOk);
      ASSERT_TRUE(QTest::qWaitFor([this] { return boxes.allAnswered(); }, 10000));
      EXPECT_TRUE(portWindowUsable());
      return;
    }
    ASSERT_TRUE(QTest::qWaitFor([this] { return views.main().isVisible(); }, 5000)) << "no handshake";
    showPage(ChannelPageIndex);

    queryAll(FaultySequenceMs);
    const sim::ModuleState after = editEveryKind(before, n);
    setAll(FaultySequenceMs);

    click(*named<QPushButton>("numberQueryButton"));
    ASSERT_TRUE(waitUnlocked(SequenceMs));
    const QString number = n % 2 ? "15800001111" : "18622220000";
    retype(*named<QLineEdit>("numberField(0)"), number);
    click(*named<QPushButton>("numberSetButton"));
    ASSERT_TRUE(waitUnlocked(SequenceMs));

    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          const sim::ModuleState s = module().state();
          sim::ModuleState expected = after;
          expected.phoneNumbers[0] = number.toStdString();
          return s == expected;
        },
        5000))
        << "a write did not reach the module";
    EXPECT_TRUE(mainUsable());
  }
};

TEST_F(SoakTest, CyclesAgainstModulesWithRandomFaultsEndUsableAndKeepMemoryFlat) {
  const unsigned seed = soakSeed();
  std::cout << "soak seed " << seed << " (RX_SOAK_SEED=" << seed << " repeats this run)" << std::endl;
  RecordProperty("seed", static_cast<int>(seed));
  std::mt19937 random(seed);
  QElapsedTimer wall;
  wall.start();
  Memory baseline;
  int cycles = 0;
  while (cycles < MinCycles || wall.elapsed() < StartNoCycleAfterMs) {
    const Faults f = randomFaults(random);
    std::cout << "cycle " << cycles + 1 << ":" << describe(f.options) << std::endl;
    SCOPED_TRACE("cycle " + std::to_string(cycles + 1) + ":" + describe(f.options));
    cycle(cycles, f);
    if (HasFatalFailure()) return;
    // The first cycle has loaded what the tool keeps for good: fonts, styles, caches.
    if (cycles == 0) baseline = memoryNow();
    ++cycles;
  }
  const Memory end = memoryNow();
  std::cout << cycles << " cycles in " << wall.elapsed() / 1000 << " s; after the first: heap "
            << baseline.heap / 1024 << " KiB, resident " << baseline.resident / 1024 << " KiB; grown since: heap "
            << (end.heap - baseline.heap) / 1024 << " KiB, resident " << (end.resident - baseline.resident) / 1024
            << " KiB" << std::endl;
  EXPECT_LT(end.heap - baseline.heap, HeapMarginBytes);
  EXPECT_LT(end.resident - baseline.resident, ResidentMarginBytes);
}

}  // namespace
}  // namespace rx::e2e
