// A benchmark baseline, not part of the game: a bare freeglut window that
// draws a new 640 by 480 picture 30 times a second, to show what freeglut
// and OpenGL alone cost next to the game's window.
#include <GL/freeglut.h>

#include <cstdint>
#include <vector>

namespace {
std::vector<std::uint8_t> pixels(640 * 480 * 3);
std::uint8_t shade = 0;

void on_display() {
  glRasterPos2f(-1.0f, -1.0f);
  glDrawPixels(640, 480, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  glutSwapBuffers();
}

void on_timer(int) {
  ++shade;
  pixels[static_cast<std::size_t>(shade) * 3 + 1] = shade;
  glutPostRedisplay();
  glutTimerFunc(33, on_timer, 0);
}
} // namespace

int main(int argc, char** argv) {
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE);
  glutInitWindowSize(640, 480);
  glutCreateWindow("Baseline");
  glutDisplayFunc(on_display);
  glutTimerFunc(33, on_timer, 0);
  glutMainLoop();
}
