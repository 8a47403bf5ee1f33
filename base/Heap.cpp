#include "base/Heap.h"

#include <cstdlib>

namespace {

HeapAllocHook allocHook = nullptr;

} // namespace

void* HeapAllocZeroed(std::size_t bytes) {
    if (allocHook && !allocHook(bytes))
        return nullptr;
    // calloc(0) may legally answer nullptr, which would read as a failure.
    return std::calloc(bytes ? bytes : 1, 1);
}

void HeapFree(void* block) {
    std::free(block);
}

void SetHeapAllocHook(HeapAllocHook hook) {
    allocHook = hook;
}
