#pragma once
// A 64-bit digest of a run of bytes (XXH3), to tell a file's content from
// another's without keeping it: a data file may hold hundreds of megabytes,
// and a load digests every byte it reads, so the digest must cost little
// beside the read itself (about a tenth of it). Not for anything a forger
// may aim at: equal digests of unequal bytes are only unlikely by chance.

#include <cstdint>
#include <span>

// The digest of `bytes`; the same bytes give the same digest on every run
// and every machine (it is never stored, all the same).
std::uint64_t ImprontaBytes(std::span<const std::uint8_t> bytes);
