"""Makes the test model of the colour correction engine and its expected
results, independently of the engine.

  tint_model.py plain OUT [zero-row | shape=D1,D2,...]
      Writes an ONNX model (opset 11: input [1, 3, 4, 4] float, Flatten,
      MatMul, Add, output [1, 2]) followed by 65 little-endian floats: 13
      quartic polynomials, highest power first. With "zero-row" the second
      matrix row is 1, -1, 0 for every temperature; "shape=" declares other
      input dimensions (as a crafted model would).
  tint_model.py expect PLAIN DATA
      Prints the 12 result values for the image bytes in DATA, computed with
      numpy from the weights inside PLAIN.
"""
import struct
import sys

import numpy as np
import onnx
from onnx import helper, numpy_helper, TensorProto

PARAMETER_BYTES = 260


def coefficients(zero_row):
    rng = np.random.default_rng(11)
    c = np.zeros((13, 5), np.float32)
    # Temperature: a quartic in the first corrected output around 5000 K.
    c[0] = [120.0, -300.0, 800.0, 2500.0, 5000.0]
    c[1:4] = rng.normal(size=(3, 5))
    for k in range(9):
        diagonal = k in (0, 4, 8)
        c[4 + k] = [0.0, 0.0, 1e-9 * (k + 1), 1e-5 * (k - 4), 1.0 if diagonal else 0.1 * (k + 1)]
    if zero_row:
        c[7] = [0, 0, 0, 0, 1.0]
        c[8] = [0, 0, 0, 0, -1.0]
        c[9] = [0, 0, 0, 0, 0.0]
    return c


def make_plain(path, zero_row, dims=(1, 3, 4, 4)):
    rng = np.random.default_rng(5)
    w = (rng.normal(size=(48, 2)) * 0.05).astype(np.float32)
    # The bias's first value makes an all-zero image give a first output of 0.05.
    b = np.array([0.05, 0.4], np.float32)
    graph = helper.make_graph(
        [helper.make_node('Flatten', ['image'], ['flat'], axis=1),
         helper.make_node('MatMul', ['flat', 'weights'], ['product']),
         helper.make_node('Add', ['product', 'bias'], ['estimate'])],
        'tint',
        [helper.make_tensor_value_info('image', TensorProto.FLOAT, list(dims))],
        [helper.make_tensor_value_info('estimate', TensorProto.FLOAT, [1, 2])],
        [numpy_helper.from_array(w, 'weights'), numpy_helper.from_array(b, 'bias')])
    model = helper.make_model(graph, opset_imports=[helper.make_opsetid('', 11)])
    model.ir_version = 6
    onnx.checker.check_model(model)
    with open(path, 'wb') as f:
        f.write(model.SerializeToString())
        f.write(coefficients(zero_row).astype('<f4').tobytes())


def expect(plain_path, data_path):
    plain = open(plain_path, 'rb').read()
    model = onnx.load_from_string(plain[:-PARAMETER_BYTES])
    c = np.frombuffer(plain[-PARAMETER_BYTES:], '<f4').reshape(13, 5)
    init = {t.name: numpy_helper.to_array(t) for t in model.graph.initializer}
    data = np.fromfile(data_path, np.uint8).astype(np.float32) / np.float32(255)
    y = data.reshape(1, 48) @ init['weights'] + init['bias']
    a = np.float32(-0.05) + np.float32(y[0, 0])
    b = np.float32(0.03) + np.float32(y[0, 1])

    def poly(k, x):
        x = np.float32(x)
        p = c[k]
        return (float(p[0]) * float(x) ** 4 + float(p[1]) * float(x) ** 3 + float(p[2]) * float(x) ** 2
                + float(np.float32(p[3] * x)) + float(p[4]))

    t = np.float32(poly(0, a))
    m = np.array([poly(4 + k, t) for k in range(9)]).reshape(3, 3)
    for r in range(3):
        s = m[r].sum()
        if s != 0:
            m[r] /= s
    print(' '.join(repr(float(v)) for v in [t, a, b] + list(m.reshape(9))))


if __name__ == '__main__':
    if sys.argv[1] == 'plain':
        option = sys.argv[3] if len(sys.argv) > 3 else ''
        if option.startswith('shape='):
            make_plain(sys.argv[2], False, [int(d) for d in option[6:].split(',')])
        else:
            make_plain(sys.argv[2], option == 'zero-row')
    else:
        expect(sys.argv[2], sys.argv[3])
