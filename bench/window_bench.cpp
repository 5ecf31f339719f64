// Figures of the real window (run under Xvfb by bench/window_bench.sh): the CPU a waiting
// program uses, the error of delay n at speedCount 1000, and the time of a present of the whole
// page and of a few cells.
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>

#include "common/platform/sdl/i_sdl_backend.h"
#include "common/screen/page_drawing.h"
#include "common/screen/screen_services.h"

namespace {

double cpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double wallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

int main(int argc, char** argv) {
  double waitSeconds = argc > 1 ? std::atof(argv[1]) : 10.0;
  kav::ScreenServices s(kav::makeSdlBackend(), kav::HarnessSettings{});
  s.setScreenMode(kav::ScreenMode::Graphics);
  s.setColor(kav::kWhite, kav::kGreen);
  s.locate(2, 10);
  s.printText("Waiting for a key...");

  // The game's own way of waiting: a loop of pollKey until a key comes.
  double cpu0 = cpuSeconds();
  double wall0 = wallSeconds();
  while (wallSeconds() - wall0 < waitSeconds) {
    if (!s.pollKey().empty()) break;
  }
  double pollShare = (cpuSeconds() - cpu0) / (wallSeconds() - wall0);
  cpu0 = cpuSeconds();
  wall0 = wallSeconds();
  s.delay(static_cast<int>(waitSeconds * 1000));
  double delayShare = (cpuSeconds() - cpu0) / (wallSeconds() - wall0);
  std::printf("CPU while waiting %.0f s for a key (pollKey loop): %.2f %% of wall time\n", waitSeconds, pollShare * 100);
  std::printf("CPU during delay %.0f: %.2f %% of wall time\n", waitSeconds * 1000, delayShare * 100);

  s.setSpeedCount(1000);
  std::printf("delay n at speedCount 1000 (20 runs each): mean and worst error, goal 0.5 ms + 1 %%\n");
  for (int n : {17, 30, 80, 90, 400, 1000}) {
    double worst = 0;
    double sum = 0;
    int runs = n >= 400 ? 5 : 20;
    for (int i = 0; i < runs; ++i) {
      double t0 = wallSeconds();
      s.delay(n);
      double err = (wallSeconds() - t0) * 1000.0 - n;
      sum += err;
      worst = std::max(worst, std::fabs(err));
    }
    double goal = 0.5 + 0.01 * n;
    std::printf("  n=%4d  mean %+.3f ms  worst %.3f ms  goal %.2f ms  %s\n", n, sum / runs, worst, goal,
                worst <= goal ? "ok" : "OVER");
  }

  // One present: the changed cells into colours and through the window's scaling to the
  // display; of the whole page, and of the three cells a small change touches.
  auto backend = kav::makeSdlBackend();
  kav::Page page;
  kav::drawEllipseOnPage(page, 320, 175, 295, 1, std::nullopt, std::nullopt, 0.55);
  backend->present(page);
  page.damage.clear();
  const int presents = 200;
  double t0 = wallSeconds();
  for (int i = 0; i < presents; ++i) {
    page.background = static_cast<std::uint8_t>(i & 1);
    page.damage.markAll();
    backend->present(page);
    page.damage.clear();
  }
  std::printf("one present of the whole page: %.3f ms\n", (wallSeconds() - t0) * 1000.0 / presents);
  t0 = wallSeconds();
  for (int i = 0; i < presents; ++i) {
    for (int col = 40; col < 43; ++col) kav::drawCharOnPage(page, 12, col, static_cast<std::uint8_t>('A' + (i + col) % 26), 14);
    backend->present(page);
    page.damage.clear();
  }
  std::printf("one present of three cells: %.3f ms\n", (wallSeconds() - t0) * 1000.0 / presents);
  return 0;
}
