// The serial port on a real pseudo-terminal, reached through the port map.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <QSerialPort>
#include <QTemporaryDir>
#include <QTest>

#include "qt/open_error.h"
#include "qt/qt_port_catalogue.h"
#include "qt/qt_serial_port.h"
#include "qt/serial_settings.h"
#include "tests/qt/pseudo_terminal.h"

namespace rx::qt {
namespace {

using test::Bytes;

// Runs the serial port against a pseudo-terminal, with line acting as the module at the far end.
// The port turns a number into a device path through the catalogue, where the constructor
// publishes the line as COM7. Incoming bytes raise comm events, and the handler gathers them in
// received and notes the size of each read. Most tests begin with open(7), then write or hang up
// at the far end and let the event loop run until the effect shows.
struct SerialPortTest : ::testing::Test {
  QTemporaryDir mapDir;
  test::PseudoTerminal line;
  QtPortCatalogue catalogue{[] { return std::vector<std::string>{}; }, mapDir.path().toStdString()};
  QtSerialPort port{[this](int number) { return catalogue.deviceOf(number); }};
  Bytes received;
  std::vector<std::size_t> readSizes;
  int events = 0;

  SerialPortTest() {
    // The link must exist before the listing that follows, or number 7 would lead to no device.
    line.publish(mapDir.path().toStdString(), "COM7");
    catalogue.enumerate();  // the port window reads the map once, as it loads
    // Drains the queue as the receiver does: one byte per read until none waits.
    port.comm.connect([this](int event) {
      ++events;
      if (event != CommEvReceive) return;
      // A receive event means something is waiting, so the read comes before the test. One event
      // may cover several bytes, and stopping after one would leave the rest in the queue.
      do {
        const std::vector<std::uint8_t> byte = port.input();
        readSizes.push_back(byte.size());
        received.insert(received.end(), byte.begin(), byte.end());
      } while (port.inBufferCount() != 0);
    });
  }

  // The connect command's order.
  int open(int number) {
    // Lets a test call open() again without closing the port itself.
    if (port.portOpen()) port.closePort();
    port.setCommPort(number);
    port.setSettings("9600,n,8,1");
    port.setInputLen(1);
    port.setInputMode(InputMode::Binary);
    port.setRThreshold(1);
    return port.openPort();
  }
};

TEST_F(SerialPortTest, OpensAt9600N81AndCarriesFramesBothWays) {
  ASSERT_EQ(open(7), 0);
  EXPECT_TRUE(port.portOpen());

  // Line settings belong to the terminal and not to one descriptor, so a second descriptor sees
  // what the port has set.
  const int fd = ::open(line.slave().c_str(), O_RDWR | O_NOCTTY);
  termios settings{};
  ASSERT_EQ(::tcgetattr(fd, &settings), 0);
  ::close(fd);
  EXPECT_EQ(::cfgetospeed(&settings), B9600);
  EXPECT_EQ(::cfgetispeed(&settings), B9600);
  EXPECT_EQ(settings.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
  // No parity, one stop bit and no hardware flow control: all of these bits must be clear.
  EXPECT_EQ(settings.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);

  const Bytes request{0x1F, 0x2F, 0x3F, 0x4F, 0x5F, 0x6F, 0x7F, 0x8F, 0x03, 0x03};
  port.output(request);
  EXPECT_EQ(line.read(request.size()), request);

  // Holds bytes that a terminal in its usual line mode would act on or change, such as 0x03 and
  // 0x0D, so an exact match shows that the line is raw.
  const Bytes answer{0x1F, 0x2F, 0x3F, 0x4F, 0x5F, 0x6F, 0x7F, 0x8F, 0x03, 0x03, 0x0D, 0x0A, 0x00, 0xFF};
  line.write(answer);
  ASSERT_TRUE(QTest::qWaitFor([this, &answer] { return received.size() == answer.size(); }, 3000));
  EXPECT_EQ(received, answer);
  // How many events come depends on how the bytes are grouped on arrival, so only a lower limit is
  // checked.
  EXPECT_GE(events, 1);
  for (std::size_t size : readSizes) EXPECT_EQ(size, 1u);
  EXPECT_EQ(port.inBufferCount(), 0);
  EXPECT_TRUE(port.input().empty());
}

// The module's 100 ms gap starts from a request's last byte: a request that waits for the
// event loop (which may first repaint a window) reaches the line late.
TEST_F(SerialPortTest, RequestsReachTheDeviceInOrderBeforeTheEventLoopTurns) {
  ASSERT_EQ(open(7), 0);
  const Bytes first{0x1F, 0x2F, 0x3F, 0x4F, 0x5F, 0x6F, 0x7F, 0x8F, 0x03, 0x03};
  const Bytes second{0x1F, 0x2F, 0x3F, 0x4F, 0x5F, 0x6F, 0x7F, 0x8F, 0x04, 0x03, 0x31};
  port.output(first);
  port.output(second);
  Bytes both = first;
  both.insert(both.end(), second.begin(), second.end());
  // The event loop does not run during this read, so the bytes must have left within output()
  // itself.
  EXPECT_EQ(line.readWithoutEvents(both.size()), both);
}

TEST_F(SerialPortTest, ANumberWithoutADeviceIsNoSuchPort) {
  EXPECT_EQ(open(0), ErrNoSuchPort);
  EXPECT_EQ(open(8), ErrNoSuchPort);
  // Here the lookup does give a path, but nothing exists there; the error is the same as for a
  // number without an entry.
  QtSerialPort gone{[](int) { return std::string("/dev/nonexistent-tty"); }};
  gone.setCommPort(7);
  EXPECT_EQ(gone.openPort(), ErrNoSuchPort);
  EXPECT_FALSE(port.portOpen());
}

TEST_F(SerialPortTest, APortAnotherHolderHasOpenIsInUse) {
  QtSerialPort other{[this](int number) { return catalogue.deviceOf(number); }};
  other.setCommPort(7);
  ASSERT_EQ(other.openPort(), 0);
  EXPECT_EQ(open(7), ErrPortInUse);
  other.closePort();
  // The same object opens the port after its earlier failure, so a refused open leaves nothing
  // behind that blocks the next.
  EXPECT_EQ(open(7), 0);
}

TEST_F(SerialPortTest, ClosingReleasesThePortAndDropsWhatWaited) {
  ASSERT_EQ(open(7), 0);
  // The port is closed from inside its own event, so it must cope with being closed while it is
  // still handling input.
  port.comm.connect([this](int) { port.closePort(); });  // closes after the first read
  line.write({1, 2, 3});
  EXPECT_TRUE(QTest::qWaitFor([this] { return !port.portOpen(); }, 3000));
  EXPECT_EQ(port.inBufferCount(), 0);
  port.output(Bytes{1});  // nothing is sent while closed
  // Opening again shows that the device was really released.
  EXPECT_EQ(open(7), 0);
}

TEST_F(SerialPortTest, AVanishedDeviceClosesThePortOnceWithoutSpinning) {
  ASSERT_EQ(open(7), 0);
  int errors = 0;
  // Watches the QSerialPort inside, to count the errors it reports and not just those passed on.
  auto* device = port.findChild<QSerialPort*>();
  ASSERT_NE(device, nullptr);
  QObject::connect(device, &QSerialPort::errorOccurred, [&errors](QSerialPort::SerialPortError error) {
    if (error != QSerialPort::NoError) ++errors;
  });
  line.hangUp();
  // Time for repeated errors to pile up: a port that kept reacting to the dead line would go past
  // the limit of two below.
  QTest::qWait(300);
  EXPECT_FALSE(port.portOpen());
  EXPECT_GE(errors, 1);
  EXPECT_LE(errors, 2);
  EXPECT_EQ(events, 0);
}

TEST_F(SerialPortTest, ALostLineIsToldOnceWithTheSystemsReasonAndLaterWritesGoNowhere) {
  ASSERT_EQ(open(7), 0);
  std::vector<Text> reasons;
  port.failed.connect([this, &reasons](const Text& reason) {
    EXPECT_FALSE(port.portOpen()) << "closed before it is told";
    reasons.push_back(reason);
  });
  port.output(Bytes{1, 2});
  line.hangUp();
  ASSERT_TRUE(QTest::qWaitFor([&reasons] { return !reasons.empty(); }, 3000));
  // The port is closed by now, so this write must be dropped without a second report; the wait
  // after it gives one time to appear.
  port.output(Bytes{3, 4});
  QTest::qWait(300);
  ASSERT_EQ(reasons.size(), 1u);
  EXPECT_FALSE(reasons[0].empty());
  EXPECT_FALSE(port.portOpen());
}

TEST_F(SerialPortTest, AWriteThatFailsIsToldOnce) {
  ASSERT_EQ(open(7), 0);
  int failures = 0;
  port.failed.connect([&failures](const Text&) { ++failures; });
  line.hangUp();
  // Several writes to a dead line can each fail, but together they may cause just one report.
  for (int i = 0; i < 3; ++i) port.output(Bytes{0x1F, 0x2F});
  ASSERT_TRUE(QTest::qWaitFor([&failures] { return failures != 0; }, 3000));
  QTest::qWait(300);
  EXPECT_EQ(failures, 1);
}

TEST_F(SerialPortTest, AnOpenThatFailsGivesTheSystemsReason) {
  const std::filesystem::path map(mapDir.path().toStdString());
  // /dev/null exists and can be opened but is not a terminal, so the failure is neither a missing
  // port nor a busy one.
  std::filesystem::create_symlink("/dev/null", map / "COM4");
  // The fixture listed the ports before this link was made, so the map has to be read again.
  catalogue.enumerate();
  EXPECT_EQ(open(4), ErrPortOther);
  EXPECT_FALSE(port.openFailure().empty());
  EXPECT_EQ(open(7), 0);
  EXPECT_TRUE(port.openFailure().empty()) << "a good open forgets the last reason";
}

TEST(OpenErrorNumber, PermissionErrorsAreToldApartByTheDevicesAccessRights) {
  // Only the two PermissionError rows differ in userMayOpen alone: Qt reports the same error for a
  // locked device and for one the user has no rights to, and this flag decides between them.
  const struct {
    QSerialPort::SerialPortError error;
    bool userMayOpen;
    int number;
  } cases[] = {
      {QSerialPort::DeviceNotFoundError, true, ErrNoSuchPort},
      {QSerialPort::PermissionError, true, ErrPortInUse},     // locked or held exclusively
      {QSerialPort::PermissionError, false, ErrPermission},   // not in the dialout group
      {QSerialPort::OpenError, true, ErrPortInUse},
      {QSerialPort::UnsupportedOperationError, true, ErrPortOther},
      {QSerialPort::UnknownError, true, ErrPortOther},
  };
  for (const auto& c : cases) EXPECT_EQ(openErrorNumber(c.error, c.userMayOpen), c.number) << c.error;
}

TEST(SerialSettings, ParsesTheSettingsTextAndRejectsWhatIsNotOne) {
  const auto usual = parseSerialSettings("9600,n,8,1");
  ASSERT_TRUE(usual);
  EXPECT_EQ(usual->baudRate, 9600);
  EXPECT_EQ(usual->parity, QSerialPort::NoParity);
  EXPECT_EQ(usual->dataBits, QSerialPort::Data8);
  EXPECT_EQ(usual->stopBits, QSerialPort::OneStop);
  // The capital E, next to the small n above, shows that the parity letter is taken in either
  // case.
  const auto other = parseSerialSettings("19200,E,7,2");
  ASSERT_TRUE(other);
  EXPECT_EQ(other->parity, QSerialPort::EvenParity);
  EXPECT_EQ(other->dataBits, QSerialPort::Data7);
  EXPECT_EQ(other->stopBits, QSerialPort::TwoStop);
  // In order: nothing at all, a missing part, an unknown parity, too many data bits, a rate that
  // is no number, a rate of zero, and an impossible stop bit count.
  for (const char* bad : {"", "9600,n,8", "9600,x,8,1", "9600,n,9,1", "fast,n,8,1", "0,n,8,1", "9600,n,8,3"})
    EXPECT_FALSE(parseSerialSettings(bad)) << bad;
}

}  // namespace
}  // namespace rx::qt
