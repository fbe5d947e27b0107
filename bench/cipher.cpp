// Container decipher throughput (DecryptBuffer: key schedule, Blowfish-ECB in the container's
// byte order, CRC-16 check) against OpenSSL's Blowfish-ECB (key schedule and blocks) on the
// same buffers, in the same run. Prints our throughput as a share of OpenSSL's per size.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <benchmark/benchmark.h>
#include <openssl/blowfish.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "IbSettings.h"
#include "foundation/Crypt.h"

namespace {

// A valid container of about `size` bytes, enciphered with the data key.
const std::vector<char>& Container(std::size_t size) {
    // A map keeps its elements in place when others are added, so references returned for earlier
    // sizes stay valid.
    static std::map<std::size_t, std::vector<char>> cache;
    auto& container = cache[size];
    if (container.empty()) {
        // The size must be greater than 8, or the unsigned subtraction wraps round or leaves
        // nothing to encipher.
        std::vector<char> plain(size - 8);
        for (std::size_t i = 0; i < plain.size(); ++i) {
            // A fixed pattern gives every run the same data: 7, 138, then 269 cut to 13, and so on
            // through all 256 byte values before it repeats.
            plain[i] = static_cast<char>(i * 131 + 7);
        }
        Crypt::bf cipher;
        cipher.SetKey(ibsettings::kDataKey.data(), 8);
        int length = cipher.GetEncryptLength(static_cast<int>(plain.size()));
        container.resize(static_cast<std::size_t>(length));
        cipher.Encrypt(plain.data(), static_cast<int>(plain.size()), container.data(), length);
    }
    return container;
}

void BM_DecryptBuffer(benchmark::State& state) {
    const std::vector<char>& container = Container(static_cast<std::size_t>(state.range(0)));
    std::vector<char> work(container.size());
    for (auto _ : state) {
        // DecryptBuffer works in place, so each pass needs the enciphered bytes back. The copy is
        // timed here and in the OpenSSL loop alike, which keeps the two comparable.
        std::memcpy(work.data(), container.data(), work.size());
        int n = DecryptBuffer(work.data(), static_cast<int>(work.size()));
        benchmark::DoNotOptimize(n);
        if (n <= 0) {
            state.SkipWithError("the container did not decipher");
            break;
        }
    }
    // This total is what gives the run its bytes_per_second counter, which RatioReporter collects.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(container.size()));
}

void BM_OpenSSL_BF_ECB(benchmark::State& state) {
    const std::vector<char>& container = Container(static_cast<std::size_t>(state.range(0)));
    std::vector<unsigned char> work(container.size());
    for (auto _ : state) {
        std::memcpy(work.data(), container.data(), work.size());
        BF_KEY key;
        // The key is set inside the loop because DecryptBuffer also pays for its key schedule on
        // every call.
        BF_set_key(&key, 8, ibsettings::kDataKey.data());
        // Blowfish works on blocks of 8 bytes, so the container's length must be a multiple of 8
        // or the last call would reach past the buffer.
        for (std::size_t i = 0; i < work.size(); i += 8) {
            BF_ecb_encrypt(work.data() + i, work.data() + i, &key, BF_DECRYPT);
        }
        benchmark::DoNotOptimize(work.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(container.size()));
}

// The arguments come to 4096, 65536 and 1048576 and end up in the run names; main looks up these
// same numbers as text, so change both together.
BENCHMARK(BM_DecryptBuffer)->Arg(4 << 10)->Arg(64 << 10)->Arg(1 << 20);
BENCHMARK(BM_OpenSSL_BF_ECB)->Arg(4 << 10)->Arg(64 << 10)->Arg(1 << 20);

// Keeps each run's throughput for the closing ratio lines.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            auto it = run.counters.find("bytes_per_second");
            // Aggregates such as the mean of repeated runs are passed over; with repetitions, the
            // last single run of a name is the one kept.
            if (it != run.counters.end() && run.run_type == Run::RT_Iteration) {
                rates[run.benchmark_name()] = it->second.value;
            }
        }
        // The base class still has to print the usual table.
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> rates;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* size : {"4096", "65536", "1048576"}) {
        // Names have the form BM_DecryptBuffer/4096. A registration option that adds a suffix,
        // such as UseRealTime, would make this lookup miss.
        auto ours = reporter.rates.find(std::string("BM_DecryptBuffer/") + size);
        auto theirs = reporter.rates.find(std::string("BM_OpenSSL_BF_ECB/") + size);
        // A filter on the command line can leave out either side; that size then gets no ratio
        // line.
        if (ours != reporter.rates.end() && theirs != reporter.rates.end() && theirs->second > 0) {
            std::printf("DecryptBuffer / OpenSSL BF-ECB at %s bytes: %.2f\n", size,
                        ours->second / theirs->second);
        }
    }
    benchmark::Shutdown();
    return 0;
}
