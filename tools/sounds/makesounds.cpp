// Synthesises the interface sounds as 16-bit mono PCM WAV at 22,050 Hz into the folder named on the
// command line. The files carry no extension: the program asks for them by their bare names.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

// A fixed-seed noise source, so every build writes the same bytes.
struct Noise {
  uint32_t state = 0x2545F491u;
  double next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return double(state) / 2147483648.0 - 1.0;
  }
};

using Voice = std::function<double(double t, double length, Noise& noise)>;

std::vector<int16_t> render(int milliseconds, const Voice& voice) {
  const int count = kRate * milliseconds / 1000;
  const double length = milliseconds / 1000.0;
  std::vector<int16_t> samples(size_t(count), 0);
  Noise noise;
  for (int i = 0; i < count; ++i) {
    const double t = double(i) / kRate;
    // A few samples of fade at both ends keep the speaker from popping.
    const double edge = std::min({1.0, i / 40.0, (count - 1 - i) / 40.0});
    const double v = std::clamp(voice(t, length, noise) * edge, -1.0, 1.0);
    samples[size_t(i)] = int16_t(std::lround(v * 28000));
  }
  return samples;
}

void put32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xff));
}
void put16(std::string& out, uint16_t v) {
  out.push_back(char(v & 0xff));
  out.push_back(char(v >> 8));
}

bool writeWave(const std::string& path, const std::vector<int16_t>& samples) {
  std::string out = "RIFF";
  const uint32_t data = uint32_t(samples.size() * 2);
  put32(out, 36 + data);
  out += "WAVEfmt ";
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, kRate);
  put32(out, kRate * 2);
  put16(out, 2);
  put16(out, 16);
  out += "data";
  put32(out, data);
  for (int16_t s : samples) put16(out, uint16_t(s));
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool written = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  return std::fclose(f) == 0 && written;
}

double tone(double hz, double t) { return std::sin(2 * kPi * hz * t); }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  const struct {
    const char* name;
    int milliseconds;
    Voice voice;
  } sounds[] = {
      // A dry tick: a short noise burst over a high tone, gone in a few milliseconds.
      {"click", 40, [](double t, double, Noise& n) { return std::exp(-t * 180) * (0.6 * n.next() + 0.5 * tone(2400, t)); }},
      // A softer, lower double tick.
      {"click2", 60,
       [](double t, double, Noise& n) {
         const double second = t > 0.025 ? std::exp(-(t - 0.025) * 160) : 0;
         return (std::exp(-t * 160) + 0.7 * second) * (0.35 * n.next() + 0.6 * tone(1500, t));
       }},
      // Two quick beeps, as of a console key.
      {"console", 90,
       [](double t, double, Noise&) {
         const double hz = t < 0.045 ? 880 : 1320;
         const double local = t < 0.045 ? t : t - 0.045;
         return 0.7 * std::exp(-local * 40) * tone(hz, t);
       }},
      // A bubble's pop: a tone sliding upwards as it fades.
      {"popler", 200,
       [](double t, double length, Noise&) {
         // The phase of a tone gliding from 300 Hz to 1,200 Hz over the sound's length.
         return 0.8 * std::exp(-t * 14) * std::sin(2 * kPi * (300 * t + 450 * t * t / length));
       }},
      // A rattle: noise bursts in a quick train, like something shaken.
      {"rattle", 300,
       [](double t, double, Noise& n) {
         const double phase = std::fmod(t, 0.03);
         return std::exp(-phase * 220) * std::exp(-t * 4) * 0.8 * n.next();
       }},
  };
  for (const auto& s : sounds) {
    const std::string path = folder + "/" + s.name;
    if (!writeWave(path, render(s.milliseconds, s.voice))) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
