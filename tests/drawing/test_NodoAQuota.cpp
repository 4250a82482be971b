// The node under a depth: above and at the head by the two head rules, a
// tie between two nodes, below the toe, no nodes.

#include "drawing/NodoAQuota.h"

#include <gtest/gtest.h>

#include <vector>

namespace test_nodoaquota {

TEST(NodoAQuota, NearestNodeWithTheUpperOnATie) {
  const std::vector<double> livelli = {0, 100, 200, 350.4};  // cm
  const auto livello = [&](int j) { return livelli[std::size_t(j)]; };
  struct Caso {
    const char* nome;
    double d;
    bool testaInclusa;
    int nodo;
  };
  const Caso casi[] = {
      {"above the head", -20, false, 0},
      {"at the head, searched", 0, false, 0},
      {"at the head, head rule", 0, true, 0},
      {"nearer the lower node", 160, false, 2},
      {"midway keeps the upper node", 150, false, 1},
      {"just above the last level", 349, false, 3},
      {"the last level to the centimetre", 350, false, 3},
      {"below the toe", 900, true, 3},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(NodoAQuota(c.d, int(livelli.size()), livello, c.testaInclusa), c.nodo);
  }
  EXPECT_EQ(NodoAQuota(10, 0, livello), -1) << "no nodes";
}

// A first node below the head: only the head rule takes it for y = 0.
TEST(NodoAQuota, HeadRuleDiffersWhenTheFirstNodeIsBelowTheHead) {
  const std::vector<double> livelli = {-50, 0, 100};
  const auto livello = [&](int j) { return livelli[std::size_t(j)]; };
  EXPECT_EQ(NodoAQuota(0, 3, livello, true), 0);
  EXPECT_EQ(NodoAQuota(0, 3, livello, false), 1);
}

}  // namespace test_nodoaquota
