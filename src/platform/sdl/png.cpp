#include "platform/sdl/png.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace zuvo::platform::sdl {

namespace {

const std::array<std::uint32_t, 256>& crcTable() {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  return table;
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

std::uint32_t get32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

void chunk(std::vector<std::uint8_t>& out, const char type[5], const std::vector<std::uint8_t>& data) {
  put32(out, static_cast<std::uint32_t>(data.size()));
  std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  put32(out, crc32(out.data() + start, out.size() - start));
}

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kMaxStored = 65535;

}  // namespace

std::uint32_t crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc) {
  const auto& t = crcTable();
  crc = ~crc;
  for (std::size_t i = 0; i < size; ++i) crc = t[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

std::uint32_t adler32(const std::uint8_t* data, std::size_t size) {
  std::uint32_t a = 1, b = 0;
  for (std::size_t i = 0; i < size; ++i) {
    a = (a + data[i]) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

std::vector<std::uint8_t> encodePng(const Picture& pic) {
  if (pic.width <= 0 || pic.height <= 0 ||
      pic.rgb.size() != static_cast<std::size_t>(pic.width) * static_cast<std::size_t>(pic.height) * 3) {
    throw std::invalid_argument("picture size does not match its pixels");
  }
  // Each row starts with filter type 0 (none).
  std::size_t stride = static_cast<std::size_t>(pic.width) * 3;
  std::vector<std::uint8_t> raw;
  raw.reserve((stride + 1) * static_cast<std::size_t>(pic.height));
  for (int y = 0; y < pic.height; ++y) {
    raw.push_back(0);
    auto row = pic.rgb.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<std::size_t>(y));
    raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(stride));
  }

  std::vector<std::uint8_t> z{0x78, 0x01};
  std::size_t pos = 0;
  do {
    std::size_t len = std::min(kMaxStored, raw.size() - pos);
    bool last = pos + len == raw.size();
    z.push_back(last ? 1 : 0);
    auto n = static_cast<std::uint16_t>(len);
    z.push_back(static_cast<std::uint8_t>(n & 0xFF));
    z.push_back(static_cast<std::uint8_t>(n >> 8));
    z.push_back(static_cast<std::uint8_t>(~n & 0xFF));
    z.push_back(static_cast<std::uint8_t>((~n >> 8) & 0xFF));
    z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos), raw.begin() + static_cast<std::ptrdiff_t>(pos + len));
    pos += len;
  } while (pos < raw.size());
  put32(z, adler32(raw.data(), raw.size()));

  std::vector<std::uint8_t> head;
  put32(head, static_cast<std::uint32_t>(pic.width));
  put32(head, static_cast<std::uint32_t>(pic.height));
  head.insert(head.end(), {8, 2, 0, 0, 0});  // 8-bit, RGB, deflate, adaptive filters, no interlace

  std::vector<std::uint8_t> out(std::begin(kSignature), std::end(kSignature));
  chunk(out, "IHDR", head);
  chunk(out, "IDAT", z);
  chunk(out, "IEND", {});
  return out;
}

std::optional<Picture> decodeStoredPng(const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() < 8 || !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin())) return std::nullopt;
  Picture pic;
  std::vector<std::uint8_t> z;
  bool ended = false;
  std::size_t p = 8;
  while (!ended) {
    if (bytes.size() - p < 12) return std::nullopt;
    std::uint32_t len = get32(&bytes[p]);
    if (bytes.size() - p - 12 < len) return std::nullopt;
    const std::uint8_t* type = &bytes[p + 4];
    const std::uint8_t* data = type + 4;
    if (crc32(type, len + 4) != get32(data + len)) return std::nullopt;
    std::string name(type, type + 4);
    if (name == "IHDR") {
      if (len != 13 || data[8] != 8 || data[9] != 2 || data[10] != 0 || data[11] != 0 || data[12] != 0) return std::nullopt;
      pic.width = static_cast<int>(get32(data));
      pic.height = static_cast<int>(get32(data + 4));
    } else if (name == "IDAT") {
      z.insert(z.end(), data, data + len);
    } else if (name == "IEND") {
      ended = true;
    }
    p += 12 + len;
  }
  if (pic.width <= 0 || pic.height <= 0 || pic.width > 1 << 14 || pic.height > 1 << 14) return std::nullopt;
  if (z.size() < 6 || z[0] != 0x78) return std::nullopt;

  std::vector<std::uint8_t> raw;
  std::size_t q = 2;
  for (bool last = false; !last;) {
    if (z.size() - q < 5) return std::nullopt;
    std::uint8_t header = z[q];
    if ((header & 0x06) != 0) return std::nullopt;  // compressed blocks are not this writer's
    last = header & 1;
    std::size_t len = z[q + 1] | (std::size_t{z[q + 2]} << 8);
    std::size_t nlen = z[q + 3] | (std::size_t{z[q + 4]} << 8);
    if ((len ^ nlen) != 0xFFFF || z.size() - q - 5 < len) return std::nullopt;
    raw.insert(raw.end(), z.begin() + static_cast<std::ptrdiff_t>(q + 5), z.begin() + static_cast<std::ptrdiff_t>(q + 5 + len));
    q += 5 + len;
  }
  if (z.size() - q < 4 || adler32(raw.data(), raw.size()) != get32(&z[q])) return std::nullopt;

  std::size_t stride = static_cast<std::size_t>(pic.width) * 3;
  if (raw.size() != (stride + 1) * static_cast<std::size_t>(pic.height)) return std::nullopt;
  pic.rgb.reserve(stride * static_cast<std::size_t>(pic.height));
  for (int y = 0; y < pic.height; ++y) {
    auto row = raw.begin() + static_cast<std::ptrdiff_t>((stride + 1) * static_cast<std::size_t>(y));
    if (*row != 0) return std::nullopt;
    pic.rgb.insert(pic.rgb.end(), row + 1, row + 1 + static_cast<std::ptrdiff_t>(stride));
  }
  return pic;
}

bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  f.close();
  return static_cast<bool>(f);
}

std::optional<std::vector<std::uint8_t>> readFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return std::nullopt;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (f.bad()) return std::nullopt;
  return bytes;
}

}  // namespace zuvo::platform::sdl
