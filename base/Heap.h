#pragma once
// Zero-filled memory blocks that report failure instead of throwing, so that
// the value type that keeps its storage in them decides what running out of
// memory means.

#include <cstddef>

// A block of `bytes` zero bytes, or nullptr when there is no memory.
void* HeapAllocZeroed(std::size_t bytes);

// Releases a block from HeapAllocZeroed; nullptr is ignored.
void HeapFree(void* block);

// For tests: called with the size of every allocation before it is made;
// returning false makes that allocation fail. nullptr removes the hook.
using HeapAllocHook = bool (*)(std::size_t bytes);
void SetHeapAllocHook(HeapAllocHook hook);
