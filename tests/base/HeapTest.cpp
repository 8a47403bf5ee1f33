/*
 * Tests HeapAllocZeroed and HeapFree through a hook installed with SetHeapAllocHook. The hook
 * records every requested size and can refuse the request. The fixture clears the shared record
 * and the refusal flag before each test, and removes the hook afterwards so it cannot outlive the
 * test.
 */
#include <gtest/gtest.h>

#include "base/Heap.h"

#include <cstddef>
#include <vector>

namespace {

// Kept global because the hook is a plain function pointer, which cannot capture state.
std::vector<std::size_t> seen;
bool refuse = false;

// Returning false makes HeapAllocZeroed answer null, as ARefusedAllocationAnswersNull shows.
bool RecordingHook(std::size_t bytes) {
    seen.push_back(bytes);
    return !refuse;
}

class HeapTest : public ::testing::Test {
protected:
    void SetUp() override {
        seen.clear();
        refuse = false;
        SetHeapAllocHook(&RecordingHook);
    }
    void TearDown() override { SetHeapAllocHook(nullptr); }
};

TEST_F(HeapTest, BlocksAreZeroFilledToTheirLastByte) {
    for (const std::size_t n : {1u, 12u, 82u, 4096u}) {
        auto* p = static_cast<unsigned char*>(HeapAllocZeroed(n));
        ASSERT_NE(p, nullptr);
        std::size_t nonZero = 0;
        for (std::size_t i = 0; i < n; ++i)
            nonZero += p[i] != 0;
        EXPECT_EQ(nonZero, 0u) << n;
        p[n - 1] = 1; // the whole block is ours (the sanitizer checks)
        HeapFree(p);
    }
    // The hook saw each request exactly once and in order, including the 4096-byte one.
    EXPECT_EQ(seen, (std::vector<std::size_t>{1, 12, 82, 4096}));
}

TEST_F(HeapTest, ARefusedAllocationAnswersNull) {
    refuse = true;
    EXPECT_EQ(HeapAllocZeroed(16), nullptr);
    refuse = false;
    void* p = HeapAllocZeroed(16);
    EXPECT_NE(p, nullptr);
    HeapFree(p);
}

// A zero-byte request still gets a non-null block, and HeapFree accepts null.
TEST_F(HeapTest, ZeroBytesStillGiveABlockAndNullIsFreedQuietly) {
    void* p = HeapAllocZeroed(0);
    EXPECT_NE(p, nullptr);
    HeapFree(p);
    HeapFree(nullptr);
}

} // namespace
