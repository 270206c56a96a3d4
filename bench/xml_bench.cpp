// How long a stored document as large as the store reads takes to parse and to bind to its record, for each shape
// that a reader could be slow on, at half that size and at the full size. Every shape takes time in proportion to its
// bytes: the full size about twice the half. The costliest is a flood of small elements, each of which becomes a node
// of its own (about a quarter of a second for 4 MB of <x/>); text, references and long names take milliseconds.

#include <benchmark/benchmark.h>

#include "platform/storage/store.h"
#include "progression/map/map_document.h"
#include "support/xml_floods.h"

namespace Varnel::Game {
namespace {

void XmlFloodRead(benchmark::State& state) {
    const size_t bytes = (Store::MAX_FILE_BYTES - 1024) / static_cast<size_t>(state.range(1));
    const XmlFlood flood = XmlFloods("map", "level", bytes).at(static_cast<size_t>(state.range(0)));
    state.SetLabel(fmt::format("{}, {} kB", flood.shape, flood.text.size() >> 10));
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(ReadDocument<Map::Xml::Map>(flood.text, "map.xml"));
        } catch (const DataError&) {
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * flood.text.size()));
}

void Shapes(benchmark::internal::Benchmark* benchmark) {
    const size_t count = XmlFloods("map", "level", 1024).size();
    for (size_t shape = 0; shape < count; ++shape) {
        for (const int part : {2, 1}) benchmark->Args({static_cast<int64_t>(shape), part});
    }
}

}  // namespace

BENCHMARK(XmlFloodRead)->Apply(Shapes)->Unit(benchmark::kMillisecond);

}  // namespace Varnel::Game
