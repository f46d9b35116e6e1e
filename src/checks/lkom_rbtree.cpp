// Red-black tree of generated load combinations.
#include "checks/lkom_rbtree.h"

#include <string>

#include "base/allocation.h"
#include "qwt/message_log.h"
#include "checks/state_block.h"

namespace {

// Allocation-failure countdown kept in the shared checks state block, so it persists across trees;
// -1 means no failure is injected.
int& Alloc_Fehler() { return Checks_State.LkomRBTree_Alloc_Fehler; }

// With n = 0 this allocation fails and the countdown switches off (-1); with n > 0 it counts down
// and allocates. Example: n = 2 lets two allocations succeed (2→1→0) and fails the third.
void* Anlegen(std::size_t groesse) {
  int& n = Alloc_Fehler();
  if (n == 0) {
    n = -1;
    return nullptr;
  }
  if (n > 0) --n;
  return QWTCalloc(__FILE__, __LINE__, "null", 1, groesse);
}

// Only logs the message; execution continues after a failed check.
void Assert(bool bedingung, const char* text) {
  if (bedingung) return;
  const std::string zeile = std::string("Assertion Failed: ") + text + "\n";
  PrintMessage("%s", zeile.c_str());
}

// y, the right child of x, takes x's place. The test against x->parent->left also covers the top
// node, because the real root hangs at the sentinel root's left.
void Left_Rotate(LkomRBTree* t, LkomRBNode* x) {
  LkomRBNode* nil = t->nil;
  LkomRBNode* y = x->right;
  x->right = y->left;
  if (y->left != nil) y->left->parent = x;
  y->parent = x->parent;
  if (x == x->parent->left) x->parent->left = y;
  else x->parent->right = y;
  y->left = x;
  x->parent = y;
  Assert(!nil->red, "nil_node not red in LeftRotate");
}

void Right_Rotate(LkomRBTree* t, LkomRBNode* y) {
  LkomRBNode* nil = t->nil;
  LkomRBNode* x = y->left;
  y->left = x->right;
  if (nil != x->right) x->right->parent = y;
  x->parent = y->parent;
  if (y == y->parent->left) y->parent->left = x;
  else y->parent->right = x;
  x->right = y;
  y->parent = x;
  Assert(!nil->red, "nil_node not red in RightRotate");
}

// Places z below the leaf where it belongs; false for an equal key when duplicates are refused.
bool Tree_Insert_Help(LkomRBTree* t, LkomRBNode* z) {
  // Descends from root->left; compare(x, z) > 0 sends z to the left, so smaller keys lie on the
  // left.
  LkomRBNode* nil = t->nil;
  z->left = z->right = nil;
  LkomRBNode* y = t->root;
  LkomRBNode* x = t->root->left;
  int c = 1;
  while (x != nil) {
    y = x;
    c = t->compare(x->key, z->key);
    if (c == 0 && !t->duplicates) return false;
    x = c > 0 ? x->left : x->right;
  }
  z->parent = y;
  // For an empty tree y stays the sentinel root, and z becomes root->left whatever c holds.
  if (y == t->root || c > 0) y->left = z;
  else y->right = z;
  Assert(!nil->red, "nil_node not red in TreeInsertHelp");
  return true;
}

// Post-order, so both children are gone before their node is freed.
void Destroy_Help(LkomRBTree* t, LkomRBNode* x) {
  if (x == t->nil) return;
  Destroy_Help(t, x->left);
  Destroy_Help(t, x->right);
  if (t->destroy_key != nullptr) t->destroy_key(x->key);
  if (t->destroy_info != nullptr) t->destroy_info(x->info);
  QWTFree(__FILE__, __LINE__, "null", x);
}

}  // namespace

int Compare_Lkoms(const Lkom* a, const Lkom* b) {
  // Differing entry counts return their difference: 3 entries against 5 gives -2.
  if (a->anzahl_eintraege != b->anzahl_eintraege) return a->anzahl_eintraege - b->anzahl_eintraege;
  for (int i = 0; i < a->anzahl_eintraege; ++i)
    if (a->eintraege[i].lastfall != b->eintraege[i].lastfall) return a->eintraege[i].lastfall - b->eintraege[i].lastfall;
  // Products within 0.001 count as equal. 1.2 against 1.2005 gives d = -0.0005, so the next entry
  // decides.
  for (int i = 0; i < a->anzahl_eintraege; ++i) {
    const double d = a->eintraege[i].psi_gamma - b->eintraege[i].psi_gamma;
    if (d < -0.001) return -1;
    if (d > 0.001) return 1;
  }
  return 0;
}

LkomRBTree* RBTreeCreate(int (*compare)(const Lkom*, const Lkom*), int duplicates) {
  auto* t = static_cast<LkomRBTree*>(Anlegen(sizeof(LkomRBTree)));
  if (t == nullptr) return nullptr;
  t->nil = static_cast<LkomRBNode*>(Anlegen(sizeof(LkomRBNode)));
  // If either sentinel cannot be allocated, whatever was allocated is freed and null is returned.
  t->root = t->nil != nullptr ? static_cast<LkomRBNode*>(Anlegen(sizeof(LkomRBNode))) : nullptr;
  if (t->root == nullptr) {
    QWTFree(__FILE__, __LINE__, "null", t->nil);
    QWTFree(__FILE__, __LINE__, "null", t);
    return nullptr;
  }
  t->compare = compare;
  t->duplicates = duplicates;
  LkomRBNode* nil = t->nil;
  nil->left = nil->right = nil->parent = nil;
  nil->red = 0;
  t->root->parent = t->root->left = t->root->right = nil;
  t->root->red = 0;
  return t;
}

int RBTreeInsertKey(LkomRBTree* t, Lkom* key) {
  auto* x = static_cast<LkomRBNode*>(Anlegen(sizeof(LkomRBNode)));
  if (x == nullptr) return -1;
  x->key = key;
  // A refused equal key frees only the node. The caller keeps the key.
  if (!Tree_Insert_Help(t, x)) {
    QWTFree(__FILE__, __LINE__, "null", x);
    return 0;
  }
  ++t->n_nodes;
  x->red = 1;
  // Repairs red parents of red nodes. The black sentinel root stops the loop once x is the real
  // root.
  while (x->parent->red) {
    if (x->parent == x->parent->parent->left) {
      LkomRBNode* y = x->parent->parent->right;
      // Red uncle: recolour the parent and uncle black and the grandparent red, then continue two
      // levels up.
      if (y->red) {
        x->parent->red = 0;
        y->red = 0;
        x->parent->parent->red = 1;
        x = x->parent->parent;
      } else {
        // Inner child: rotate it to the outer position first, so that one rotation at the
        // grandparent finishes the repair.
        if (x == x->parent->right) {
          x = x->parent;
          Left_Rotate(t, x);
        }
        x->parent->red = 0;
        x->parent->parent->red = 1;
        Right_Rotate(t, x->parent->parent);
      }
    } else {
      LkomRBNode* y = x->parent->parent->left;
      if (y->red) {
        x->parent->red = 0;
        y->red = 0;
        x->parent->parent->red = 1;
        x = x->parent->parent;
      } else {
        if (x == x->parent->left) {
          x = x->parent;
          Right_Rotate(t, x);
        }
        x->parent->red = 0;
        x->parent->parent->red = 1;
        Left_Rotate(t, x->parent->parent);
      }
    }
  }
  // Recolouring can leave the real root red, so it is made black again.
  t->root->left->red = 0;
  Assert(!t->nil->red, "nil_node not red in RBTreeInsert");
  Assert(!t->root->red, "root not red in RBTreeInsert");
  return 1;
}

void RBTreeDestroy(LkomRBTree* t) {
  if (t == nullptr) return;
  // Keys are passed to destroy_key only when it is set.
  Destroy_Help(t, t->root->left);
  QWTFree(__FILE__, __LINE__, "null", t->root);
  QWTFree(__FILE__, __LINE__, "null", t->nil);
  QWTFree(__FILE__, __LINE__, "null", t);
}

// Any negative value switches injection off.
void Set_LkomRBTree_Alloc_Fehler(int n) { Alloc_Fehler() = n < 0 ? -1 : n; }
