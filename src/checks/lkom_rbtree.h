// Red-black tree of generated load combinations (`LKOM_RBTree`): keys are `Lkom` records,
// ordered by `Compare_Lkoms`; a key that compares equal to one in the tree is refused while
// duplicates are not allowed. The tree never frees its keys.
#pragma once

#include "checks/eingabe_nachweis.h"

struct LkomRBNode {
  Lkom* key;
  void* info;  // not used
  int red;
  LkomRBNode* left;
  LkomRBNode* right;
  LkomRBNode* parent;
};

struct LkomRBTree {
  int duplicates;  // 0: an equal key is refused
  int n_nodes;
  int (*compare)(const Lkom* a, const Lkom* b);
  void (*destroy_key)(Lkom*);  // null here
  void (*destroy_info)(void*);  // null here
  LkomRBNode* root;  // sentinel; the tree hangs at root->left
  LkomRBNode* nil;   // sentinel
};

// Number of entries first, then the first differing load-case number, then the first product
// ψ × γ that differs by more than 0.001 (-1 below, +1 above); 0 for equal combinations.
int Compare_Lkoms(const Lkom* a, const Lkom* b);

// A new empty tree; null when out of memory.
LkomRBTree* RBTreeCreate(int (*compare)(const Lkom*, const Lkom*), int duplicates);
// Inserts the key. 1 inserted; 0 when an equal key exists and duplicates are not allowed (the
// key is not inserted); -1 when the node cannot be allocated (not inserted).
int RBTreeInsertKey(LkomRBTree* tree, Lkom* key);
// Frees the nodes (post-order) and the tree; the keys stay.
void RBTreeDestroy(LkomRBTree* tree);
// Tests: the n-th next allocation of the tree or a node fails (0: the next one); -1 off.
void Set_LkomRBTree_Alloc_Fehler(int n);
