// Headless OpenGL: the test context and the window's pbuffer draw and read back.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <cstdlib>
#include <cstring>

#include "platform/internal.h"
#include "platform/platform.h"

// Tests the headless OpenGL layer against real GL calls. A 64 x 32 test context is made, cleared,
// drawn into with fixed-function calls and read back, then freed twice. Zero, negative and
// oversized context sizes are expected to fail. A window made with TOLV_VIDEO set to headless is
// expected to get a pbuffer of its client size, and only its swaps count frames. A table fixes
// which renderer strings count as Mesa software renderers.
TEST(HeadlessGl, ClearAndReadBackRoundTrip) {
  ASSERT_EQ(Plat_HeadlessContext(64, 32), 1);
  const char* version = (const char*)glGetString(GL_VERSION);
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(strstr(version, "Core"), nullptr);  // never a core profile
  GLint vp[4] = {};
  glGetIntegerv(GL_VIEWPORT, vp);
  EXPECT_EQ(vp[2], 64);
  EXPECT_EQ(vp[3], 32);
  glClearColor(1.0f, 0.5f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  // Fixed-function drawing works: a green quad over the left half.
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, 64, 0, 32, -1, 1);
  glColor3f(0, 1, 0);
  glBegin(GL_QUADS);
  glVertex2f(0, 0);
  glVertex2f(32, 0);
  glVertex2f(32, 32);
  glVertex2f(0, 32);
  glEnd();
  unsigned char px[64 * 32 * 4];
  // With alignment 1, each row is exactly 64 * 4 bytes, so the offsets below are plain row * 64 +
  // column.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, 64, 32, GL_RGBA, GL_UNSIGNED_BYTE, px);
  EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
  // Rows start at the bottom. Pixel (5, 10) is at byte (10 * 64 + 5) * 4 = 2580, inside the green
  // left half, and x = 50 keeps the clear colour.
  const unsigned char* left = px + (10 * 64 + 5) * 4;
  const unsigned char* right = px + (10 * 64 + 50) * 4;
  EXPECT_EQ(left[0], 0);
  EXPECT_EQ(left[1], 255);
  EXPECT_EQ(right[0], 255);
  // A clear value of 0.5 stored in 8 bits is 127.5, so 127 or 128 both pass.
  EXPECT_NEAR(right[1], 128, 1);
  EXPECT_EQ(right[2], 0);
  GLint depth = 0;
  glGetIntegerv(GL_DEPTH_BITS, &depth);
  EXPECT_GE(depth, 16);
  Plat_HeadlessContextFree();
  Plat_HeadlessContextFree();  // twice is harmless
}

TEST(HeadlessGl, RefusesSillySizes) {
  EXPECT_EQ(Plat_HeadlessContext(0, 10), 0);
  EXPECT_EQ(Plat_HeadlessContext(10, -1), 0);
  EXPECT_EQ(Plat_HeadlessContext(100000, 10), 0);
}

TEST(HeadlessGl, WindowPbufferHasTheClientSize) {
  // Starting from a shut-down layer with no script keeps state from earlier tests out of this one.
  Plat_Shutdown();
  setenv("TOLV_VIDEO", "headless", 1);
  unsetenv("TOLV_SCRIPT");
  ASSERT_EQ(Plat_CreateWindow(0, 0, 80, 60, "tolv"), PLAT_CREATE_OK);
  GLint vp[4] = {};
  glGetIntegerv(GL_VIEWPORT, vp);
  EXPECT_EQ(vp[2], 80);
  EXPECT_EQ(vp[3], 60);
  glClearColor(0, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  unsigned char p[4] = {};
  // (79, 59) is the last pixel of an 80 x 60 surface, so the clear reached the whole client area.
  glReadPixels(79, 59, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
  EXPECT_EQ(p[2], 255);
  Plat_SwapBuffers();
  EXPECT_EQ(Plat_FrameCount(), 1);
  Plat_DestroyWindow();
  Plat_SwapBuffers();  // without a window: nothing, no crash
  EXPECT_EQ(Plat_FrameCount(), 1);
  Plat_Shutdown();
}

// The window is checked after each swap only where Mesa's software renderer draws it.
TEST(HeadlessGl, OnlyMesasSoftwareRenderersAreCheckedAfterASwap) {
  struct Row {
    const char* renderer;
    bool software;
  } rows[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"Mesa DRI swrast", true},
      {nullptr, true},  // says nothing: kept checked
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 6600 (navi23, LLVM 15.0.7, DRM 3.49, 6.1.0-18-amd64)", false},
      {"NVIDIA GeForce GTX 1080/PCIe/SSE2", false},
  };
  // Streaming a null char* is undefined, so a null renderer is printed as "null".
  for (const Row& r : rows)
    EXPECT_EQ(Plat_IsSoftwareRenderer(r.renderer), r.software) << (r.renderer ? r.renderer : "null");
}
